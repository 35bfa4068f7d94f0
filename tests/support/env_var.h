// Sets an environment variable (or unsets it, for nullptr) for the life of
// the object, and puts back what was there before.
#pragma once
#include <cstdlib>
#include <string>

namespace kv::test {

class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name), had_(std::getenv(name) != nullptr) {
        if (had_) old_ = std::getenv(name);
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (had_)
            setenv(name_.c_str(), old_.c_str(), 1);
        else
            unsetenv(name_.c_str());
    }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

private:
    std::string name_, old_;
    bool had_;
};

}  // namespace kv::test
