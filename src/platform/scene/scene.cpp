/*
 * Drives the frame: BeginFrame swaps in a requested scene, Run calls one phase's hooks on the
 * components listed for it, and EndFrame carries out the queued destruction. Components join and
 * leave the lists through Enlist and Delist as they start and stop running. Hooks may change
 * nearly everything during a walk, so leavers are only nulled, and queues are swapped out before
 * they are worked through.
 */
#include "platform/scene/scene.h"

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/run_scope.h"
#include "platform/scene/time.h"

namespace platform {

Scene& Scene::Instance() { return RunScoped<Scene>(); }

// The root has no parent to take activity from; without this no node could become active.
Scene::Scene() { m_root.m_isActiveInHierarchy = true; }

Scene::~Scene() { Clear(); }

Node* Scene::Find(std::string_view zPath) {
    return zPath.starts_with('/') ? m_root.Find(zPath.substr(1)) : m_root.FindDescendant(zPath);
}

void Scene::Register(std::string zName, Template zBuild) { m_scenes.push_back({std::move(zName), std::move(zBuild)}); }

void Scene::Load(std::string_view zName) {
    const auto found = std::ranges::find(m_scenes, zName, &Entry::name);
    if (found == m_scenes.end()) return Log::Error(fmt::format("There is no scene called {}", zName));
    // Only the request is stored, so a later Load before the next frame replaces it.
    m_sceneToLoad = found - m_scenes.begin();
}

void Scene::Load(int zBuildIndex) {
    if (zBuildIndex < 0 || zBuildIndex >= std::ssize(m_scenes)) {
        return Log::Error(fmt::format("There is no scene at build index {}", zBuildIndex));
    }
    m_sceneToLoad = zBuildIndex;
}

void Scene::BeginFrame() {
    // The request is cleared first, so a Load made by a hook during Replace holds for the next
    // frame. The entry is copied because a hook may register scenes and so move m_scenes.
    if (const auto index = std::exchange(m_sceneToLoad, std::nullopt)) Replace(Entry(m_scenes[*index]));
    RunStarts();
}

void Scene::Run(ePhase zPhase) {
    constexpr std::array HOOKS{&Component::OnFixedStep, &Component::OnUpdate, &Component::OnLateUpdate,
                               &Component::OnGuiPass};
    if (zPhase == ePhase::update) {
        // An action posted by one of these waits for the next update.
        for (const auto& action : std::exchange(m_posted, {})) action();
    }

    const int phase = static_cast<int>(zPhase);
    std::vector<Component*>& running = m_running[phase];
    if (std::erase(running, nullptr) > 0) {
        // Delist writes through m_slot, so the slots must follow the compaction: [A, null, B]
        // becomes [A, B], and B's slot goes from 2 to 1.
        for (uint32_t slot = 0; slot < running.size(); ++slot) running[slot]->m_slot[phase] = slot;
    }
    // Components that join during the walk get their turn in it, after their start.
    for (size_t slot = 0; slot < running.size(); ++slot) {
        if (running[slot] && running[slot]->m_awaitsStart) RunStarts();
        // Checked again, since an OnStart just above may have disabled this component and nulled
        // its slot.
        if (running[slot]) (running[slot]->*HOOKS[phase])();
    }
    RunStarts();

    if (zPhase == ePhase::update) RunRoutines();
}

void Scene::EndFrame() {
    // Repeats because hooks run by the destruction may queue more.
    while (!m_doomedNodes.empty() || !m_doomedComponents.empty()) {
        for (const Ref<Node>& node : std::exchange(m_doomedNodes, {})) {
            if (node) node->DestroyNow();
        }
        for (const Ref<Component>& doomed : std::exchange(m_doomedComponents, {})) {
            Component* component = doomed;
            if (!component) continue;
            // Retired while the node still owns it, so that OnDisable and OnDestroy can use the
            // node.
            component->Retire();
            std::erase_if(component->m_node->m_components,
                          [&](const auto& zOwned) { return zOwned.get() == component; });
        }
    }
    // Routines are removed here and not in RunRoutines, whose walk by index needs the entries to
    // stay in place.
    std::erase_if(m_routines, [](const RunningRoutine& zEntry) { return !zEntry.owner || zEntry.routine.IsDone(); });
    while (!m_deadNodes.empty()) std::exchange(m_deadNodes, {}).clear();
}

void Scene::NotifyFocus(bool zHasFocus) {
    for (Component* component : FindAll<Component>()) {
        // Asked at each turn, because an earlier hook may have stopped a component in the list.
        if (component->IsRunning()) component->OnFocusChanged(zHasFocus);
    }
}

void Scene::Clear() {
    while (m_root.ChildCount() > 0) m_root.m_children.back()->DestroyNow();
    EndFrame();
    m_posted.clear();
    m_loadListeners.clear();
}

void Scene::Enlist(Component& zComponent) {
    for (int phase = 0; phase < Component::PHASES; ++phase) {
        if (!zComponent.m_hasPhase[phase]) continue;
        zComponent.m_slot[phase] = static_cast<uint32_t>(m_running[phase].size());
        m_running[phase].push_back(&zComponent);
    }
    // A component disabled before its start is listed again when it is next enabled; m_awaitsStart
    // stays set until OnStart is called, so a duplicate entry does no harm.
    if (zComponent.m_awaitsStart) m_unstarted.emplace_back(zComponent);
}

void Scene::Delist(Component& zComponent) {
    for (int phase = 0; phase < Component::PHASES; ++phase) {
        if (zComponent.m_hasPhase[phase]) m_running[phase][zComponent.m_slot[phase]] = nullptr;
    }
}

void Scene::StartRoutine(Component& zOwner, Routine zRoutine) {
    // The start frame keeps RunRoutines from advancing the routine a second time in this frame.
    m_routines.push_back({zOwner, std::move(zRoutine), Time::FrameCount()});
    // secondsLeft begins at zero, so advancing by zero is enough to run it to its first wait.
    m_routines.back().routine.Advance(0.0f);
}

// They are only disowned here, since one of them may be the caller.
void Scene::StopRoutines(const Component& zOwner) {
    for (RunningRoutine& entry : m_routines) {
        if (entry.owner == &zOwner) entry.owner = nullptr;
    }
}

void Scene::RunStarts() {
    while (!m_unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(m_unstarted, {})) {
            if (component && component->IsRunning() && std::exchange(component->m_awaitsStart, false)) {
                component->OnStart();
            }
        }
    }
}

void Scene::RunRoutines() {
    for (size_t i = 0; i < m_routines.size(); ++i) {
        RunningRoutine& entry = m_routines[i];
        // A wait of 0.5 with frames of 0.2 leaves 0.3, 0.1 and then -0.1, so it resumes on the
        // third. The entry must not be used after Advance, as a routine started inside it may move
        // m_routines.
        if (entry.owner && entry.startFrame != Time::FrameCount()) entry.routine.Advance(Time::Delta());
    }
}

void Scene::Replace(const Entry& zScene) {
    for (const auto& node : m_root.m_children) {
        // Destroy only queues the node, so the list being walked stays intact until EndFrame.
        if (!node->m_isPersistent) node->Destroy();
    }
    EndFrame();
    m_loadedName = zScene.name;

    // The whole scene stands before its first hook runs, so that components can find one another.
    Node& staging = Node::Create(zScene.name);
    staging.SetActive(false);
    zScene.build(staging);
    std::vector<Component*> created;
    while (staging.ChildCount() > 0) m_root.Adopt(staging.Child(0).LeaveParent()).SpreadActivity(created);
    // Components that the template put on the staging node itself go with it, without any hook
    // having run.
    staging.DestroyNow();
    // One destroyed by an earlier hook is still in memory, and m_isRetired makes this call do
    // nothing.
    for (Component* component : created) component->CatchUp();

    // Walks a copy, since a listener may add another.
    for (const LoadListener& listener : std::vector(m_loadListeners)) listener(zScene.name);
}

}  // namespace platform
