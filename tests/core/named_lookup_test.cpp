/*
 * Checks lookups by name that end the process with a message when the object or its component
 * cannot be had. The fixture's scene offers one object with a Marker, one without, and one that is
 * inactive.
 */
#include "core/named_lookup.hpp"

#include <gtest/gtest.h>

#include "support/engine_fixture.hpp"

namespace {

class Marker : public platform::Component {};
class Other : public platform::Component {};

class NamedLookup : public EngineTest {
protected:
    NamedLookup() {
        // In this style the child process runs the test again from its start, fixture included,
        // instead of carrying on from a fork.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        engine.scenes().add(1, [] {
            platform::engine().CreateObject("GameManager").addComponent<Marker>();
            platform::engine().CreateObject("Bare");
            platform::engine().CreateObject("Hidden").addComponent<Marker>();
        });
        engine.loadSceneNow(1);
        engine.Find("Hidden")->SetActive(false);
    }
};

TEST_F(NamedLookup, FindsTheComponentOfAnActiveObjectByName) {
    platform::SceneObject& manager = core::requireObject("GameManager");
    EXPECT_EQ(&core::require<Marker>("GameManager"), manager.get<Marker>());
    EXPECT_EQ(manager.name(), "GameManager");
}

TEST_F(NamedLookup, AMissingOrInactiveObjectStopsWithItsNameInTheLog) {
    EXPECT_DEATH(core::requireObject("ViewController"), "no active object \"ViewController\"");
    EXPECT_DEATH(core::require<Marker>("Hidden"), "no active object \"Hidden\"");
}

TEST_F(NamedLookup, AnObjectWithoutTheComponentStopsNamingBoth) {
    // The wildcard leaves room for whatever precedes the class name in the printed type.
    EXPECT_DEATH(core::require<Marker>("Bare"), "the object \"Bare\" has no .*Marker component");
    EXPECT_DEATH(core::require<Other>("GameManager"), "the object \"GameManager\" has no .*Other component");
}

} // namespace
