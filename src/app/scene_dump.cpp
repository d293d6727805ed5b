/*
 * Loads one scene into a headless game of its own, runs a frame and describes the resulting
 * objects as JSON. The game lives only for the call, so the returned JSON holds values and no
 * pointers into the engine.
 */
#include "app/scene_dump.hpp"

#include <string>

#include "app/game_start.hpp"
#include "platform/engine/engine.hpp"

nlohmann::json dumpScene(int number) {
    HeadlessGame game;
    platform::Engine& engine = game.engine;
    // Checked before loading, so an unlisted number comes back as an error object instead of
    // reaching loadSceneNow.
    if (!engine.scenes().has(number))
        return {{"scene", number}, {"error", "scene " + std::to_string(number) + " is not in the scene list"}};
    engine.loadSceneNow(number);
    // The objects are read after this step, so the dump shows what the first frame left, not the
    // scene as loaded.
    game.backend.step();

    nlohmann::json objects = nlohmann::json::array();
    for (const platform::SceneObject* object : engine.allObjects()) {
        nlohmann::json components = nlohmann::json::array();
        for (const auto& component : object->components()) components.push_back(component->className());
        const platform::Vec3 p = object->position();
        objects.push_back({
            {"name", object->name()},
            {"tag", object->tag()},
            {"active", object->activeSelf()},
            {"parent", object->parent() ? nlohmann::json(object->parent()->name()) : nlohmann::json(nullptr)},
            {"position", {p.x, p.y, p.z}},
            {"components", components},
        });
    }
    return {{"scene", number}, {"objects", objects}};
}
