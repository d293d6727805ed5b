#include "app/scene_dump.hpp"

#include <string>

#include "platform/engine.hpp"
#include "platform/headless/headless_backend.hpp"
#include "scenes/scene_list.hpp"

nlohmann::json dumpScene(int number) {
    platform::Engine engine;
    platform::HeadlessBackend backend(engine);
    scenes::registerAll(engine.scenes());
    if (!engine.scenes().has(number))
        return {{"scene", number}, {"error", "scene " + std::to_string(number) + " is not in the scene list"}};
    engine.loadSceneNow(number);
    backend.step();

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
