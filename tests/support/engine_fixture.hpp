#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/engine.hpp"
#include "platform/engine/messages.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/services/log.hpp"

/// A bare engine on the headless backend with a journal that test components write their hooks to.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() : backend(engine) { platform::clearDebugLog(); }

    std::vector<std::string> journal; // outlives the engine, whose teardown still runs hooks
    platform::Engine engine;
    platform::HeadlessBackend backend;
};

/// Writes "<name>.<Hook>" for every lifecycle hook and answers the messages "Ping" and "Pong".
class JournalComponent : public platform::Component {
public:
    explicit JournalComponent(std::vector<std::string>& journal, std::string label = {})
        : journal_(journal), label_(std::move(label)) {}

    void Ping() { note("Ping"); }
    void Pong() { note("Pong"); }
    bool answer(std::string_view name) override {
        static constexpr platform::Message<JournalComponent> table[] = {
            {"Ping", &JournalComponent::Ping},
            {"Pong", &JournalComponent::Pong},
        };
        return platform::answerFrom(*this, table, name);
    }

protected:
    void Awake() override { note("Awake"); }
    void OnEnable() override { note("OnEnable"); }
    void OnDisable() override { note("OnDisable"); }
    void Start() override { note("Start"); }
    void Update() override {
        if (logUpdates) note("Update");
    }
    void OnDestroy() override { note("OnDestroy"); }

public:
    bool logUpdates = false;

private:
    void note(const char* hook) { journal_.push_back((label_.empty() ? gameObject().name() : label_) + "." + hook); }
    std::vector<std::string>& journal_;
    std::string label_;
};
