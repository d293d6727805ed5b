#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform {

/// A scene load that completes at the end of the frame in which it was asked for.
struct LoadOperation {
    int scene = -1;
    bool isDone = false;
};

/// Numbered scenes and the builders that fill them.
class SceneRegistry {
public:
    using Builder = std::function<void()>;
    void add(int number, Builder builder) { builders_[number] = std::move(builder); }
    bool has(int number) const { return builders_.count(number) != 0; }
    const Builder* find(int number) const {
        auto it = builders_.find(number);
        return it == builders_.end() ? nullptr : &it->second;
    }
    std::vector<int> numbers() const {
        std::vector<int> out;
        for (const auto& [n, b] : builders_) out.push_back(n);
        return out;
    }

private:
    std::map<int, Builder> builders_;
};

} // namespace platform
