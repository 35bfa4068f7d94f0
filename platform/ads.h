// The advertising service: consent collection and rewarded videos. Calls go
// out at once; events come back between frames.
#pragma once
#include <string>
#include <vector>

namespace kv {

struct AdEvent {
    std::string type;   // the service's event name
    std::string value;  // its payload, if any
};

class AdService {
public:
    virtual ~AdService() = default;
    virtual void call(const std::string& name, const std::string& arg = "") = 0;
    virtual std::vector<AdEvent> poll() = 0;
};

}  // namespace kv
