// The owner of all nodes: it runs their hooks and routines, loads scenes, and clears away what was destroyed.
#pragma once

#include "platform/scene/node.h"
#include "platform/scene/routine.h"

namespace platform {

class Scene {
public:
    using LoadListener = std::function<void(const std::string& zSceneName)>;

    static Scene& Instance();
    Scene();
    ~Scene();

    // The hidden parent of the top-level nodes.
    Node& Root() { return m_root; }
    // "/A/B" starts at the top level; a plain name is looked for at any depth. Inactive nodes are found too.
    Node* Find(std::string_view zPath);
    template <class T>
    std::vector<T*> FindAll() {
        return m_root.GetAllInChildren<T>();
    }

    // Build indices follow the order of registration. What the template adds to its node becomes the top level.
    void Register(std::string zName, Template zBuild);
    // Takes effect between frames: destroys every node not marked to stay, builds the scene, then notifies.
    void Load(std::string_view zName);
    void Load(int zBuildIndex);
    const std::string& LoadedName() const { return m_loadedName; }
    void AddLoadListener(LoadListener zListener) { m_loadListeners.push_back(std::move(zListener)); }

    // Calls zAction at the start of the next frame's update; the way for a stand-in service to answer later.
    void Post(std::function<void()> zAction) { m_posted.push_back(std::move(zAction)); }

    // For the loop. Each frame: BeginFrame, Run for every fixed step and then each other phase, EndFrame.
    void BeginFrame();
    void Run(ePhase zPhase);
    void EndFrame();
    void NotifyFocus(bool zHasFocus);
    // Destroys every node; the first step of shutting down.
    void Clear();

private:
    friend class Component;
    friend class Node;

    struct Entry {
        std::string name;
        Template build;
    };
    struct RunningRoutine {
        Ref<Component> owner;
        Routine routine;
        int64_t startFrame;
    };

    void Enlist(Component& zComponent);
    void Delist(Component& zComponent);
    void StartRoutine(Component& zOwner, Routine zRoutine);
    void StopRoutines(const Component& zOwner);
    void RunStarts();
    void RunRoutines();
    void Replace(const Entry& zScene);

    Node m_root{""};
    std::array<std::vector<Component*>, Component::PHASES> m_running;  // null where one has left
    std::vector<Ref<Component>> m_unstarted;
    std::vector<RunningRoutine> m_routines;
    std::vector<std::function<void()>> m_posted;

    std::vector<Ref<Node>> m_doomedNodes;
    std::vector<Ref<Component>> m_doomedComponents;
    std::vector<std::unique_ptr<Node>> m_deadNodes;

    std::vector<Entry> m_scenes;
    std::optional<size_t> m_sceneToLoad;
    std::string m_loadedName;
    std::vector<LoadListener> m_loadListeners;
};

}  // namespace platform
