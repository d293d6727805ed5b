#include "app/scene_dump.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "scenes/process_state.hpp"
#include "scenes/scene_list.hpp"

namespace {

using nlohmann::json;

class BoardDump : public ::testing::Test {
protected:
    void SetUp() override {
        scenes::ResetProcessState();
        dump = dumpScene(scenes::Board);
        ASSERT_TRUE(dump.contains("objects")) << dump.dump();
        for (const json& o : dump["objects"]) byName.emplace(o["name"].get<std::string>(), &o);
    }

    const json& object(const std::string& name) const {
        auto it = byName.find(name);
        if (it == byName.end()) throw std::runtime_error("no object " + name + " in the dump");
        return *it->second;
    }
    bool has(const json& o, const std::string& component) const {
        const json& list = o["components"];
        return std::find(list.begin(), list.end(), component) != list.end();
    }

    json dump;
    std::multimap<std::string, const json*> byName;
};

TEST_F(BoardDump, ListsEveryTileOnceUnderTheTileParent) {
    EXPECT_EQ(dump["scene"], scenes::Board);
    for (int cell = 1; cell <= 100; ++cell) {
        const std::string name = std::to_string(cell);
        ASSERT_EQ(byName.count(name), 1u) << name;
        const json& tile = object(name);
        EXPECT_EQ(tile["parent"], "TileParent");
        EXPECT_TRUE(has(tile, "TilesUniqueId")) << name;
        EXPECT_TRUE(has(tile, "SpriteRenderer")) << name;
        EXPECT_EQ(tile["position"].size(), 3u);
    }
    EXPECT_TRUE(object("TileParent")["parent"].is_null());
}

TEST_F(BoardDump, ListsTheObjectsTheMatchLooksUpWithTheirComponentsAndFlags) {
    const struct {
        std::string name, component;
        bool active;
    } expected[] = {
        {"Main Camera", "Camera", true},
        {"GameManager", "GameManager", true},
        {"ViewController", "ViewController", true},
        {"DiceRed", "DiceAnimController", true},
        {"DiceBlue", "DiceAnimController", false},
        {"DiceYellow", "DiceAnimController", false},
        {"DiceGreen", "DiceAnimController", false},
        {"RedGlow", "SpriteRenderer", true},
        {"BlueGlow", "SpriteRenderer", false},
        {"YellowGlow", "SpriteRenderer", false},
        {"GreenGlow", "SpriteRenderer", false},
        {"RedWins", "SpriteRenderer", false},
        {"BlueWins", "SpriteRenderer", false},
        {"YellowWins", "SpriteRenderer", false},
        {"GreenWins", "SpriteRenderer", false},
        {"GameOverDialogue", "SpriteRenderer", false},
    };
    for (const auto& e : expected) {
        const json& o = object(e.name);
        EXPECT_TRUE(has(o, e.component)) << e.name;
        EXPECT_EQ(o["active"], e.active) << e.name;
    }
    EXPECT_EQ(object("Main Camera")["tag"], "MainCamera");
    for (const char* colour : {"Red", "Blue", "Yellow", "Green"})
        for (int i = 0; i < 4; ++i) {
            const json& pawn = object(std::string(colour) + "Pawn" + std::to_string(i));
            EXPECT_TRUE(has(pawn, "Coin"));
            EXPECT_EQ(pawn["active"], true) << "every seat is a human's";
        }
}

TEST(SceneDump, AnUnknownSceneSaysSo) {
    const json dump = dumpScene(77);
    EXPECT_EQ(dump["scene"], 77);
    EXPECT_TRUE(dump.contains("error"));
    EXPECT_FALSE(dump.contains("objects"));
}

} // namespace
