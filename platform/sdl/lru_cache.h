// A least-recently-used cache bounded both by the summed cost of its entries
// (bytes of texture memory) and by their number. Once beginFrame() has been
// called, entries used since the last call are kept even over the bounds: a
// frame's textures stay valid until the frame has been drawn.
#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <utility>

namespace kv::sdl {

template <class Key, class Value>
class LruCache {
public:
    LruCache(std::size_t maxCost, std::size_t maxEntries) : maxCost_(maxCost), maxEntries_(maxEntries) {}

    // The entry for key, which becomes the most recently used; nullptr if absent.
    Value* find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        it->second->frame = frame_;
        return &it->second->value;
    }

    // Adds or replaces an entry, then drops the least recently used ones until
    // both bounds hold. The new entry always stays, even when it alone is over
    // the bounds, so that what is being drawn now can be drawn.
    Value& insert(const Key& key, Value value, std::size_t cost) {
        erase(key);
        order_.push_front(Entry{key, std::move(value), cost, frame_});
        index_[key] = order_.begin();
        cost_ += cost;
        // The most recently used come first, so once the last entry is in use
        // this frame, all are.
        while (order_.size() > 1 && (cost_ > maxCost_ || order_.size() > maxEntries_) &&
               !(frame_ > 0 && order_.back().frame == frame_)) {
            cost_ -= order_.back().cost;
            index_.erase(order_.back().key);
            order_.pop_back();
        }
        return order_.front().value;
    }

    void erase(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return;
        cost_ -= it->second->cost;
        order_.erase(it->second);
        index_.erase(it);
    }

    // Starts a frame: what the last one used may go again.
    void beginFrame() { ++frame_; }

    void clear() {
        index_.clear();
        order_.clear();
        cost_ = 0;
    }

    // Calls visit(key, value) for the entries from `from` on in key order,
    // without using them, while it returns true.
    template <class Visit>
    void visitFrom(const Key& from, Visit visit) const {
        for (auto it = index_.lower_bound(from); it != index_.end(); ++it)
            if (!visit(it->first, static_cast<const Value&>(it->second->value))) return;
    }

    // A new bound on the cost, kept from the next insert on.
    void setMaxCost(std::size_t maxCost) { maxCost_ = maxCost; }
    std::size_t maxCost() const { return maxCost_; }
    std::size_t cost() const { return cost_; }
    std::size_t size() const { return order_.size(); }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t cost;
        std::uint64_t frame;  // the frame it was last used in
    };
    std::list<Entry> order_;  // most recently used first
    std::map<Key, typename std::list<Entry>::iterator> index_;
    std::size_t maxCost_, maxEntries_;
    std::size_t cost_ = 0;
    std::uint64_t frame_ = 0;  // 0: no frames, nothing held
};

}  // namespace kv::sdl
