// The base of everything that gives a scene node a look or a behaviour.
#pragma once

#include <array>
#include <cstdint>

#include "platform/scene/ref.h"

namespace platform {

class Node;
class Routine;

// The hooks that the scene calls in walks over all running components.
enum class ePhase { fixedStep, update, lateUpdate, guiPass, count };

class Component : public Referable {
public:
    virtual ~Component() = default;

    // Not yet available in the constructor.
    Node& GetNode() const { return *m_node; }

    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool zEnabled);
    // Enabled, on a node that is active in the hierarchy.
    bool IsRunning() const { return m_isRunning; }

    // Shows or hides the whole node.
    void SetNodeActive(bool zActive);

    // Runs the routine up to its first wait; it goes on after later updates and dies with this component.
    void StartRoutine(Routine zRoutine);
    void StopRoutines();

    // Removes the component from its node at the end of the frame.
    void DestroyComponent();

    // Overrides must be public: the scene looks at which ones a class has and never calls the others.
    virtual void OnCreate() {}  // once, when the node is first active in the hierarchy
    virtual void OnEnable() {}
    virtual void OnStart() {}  // once, before the first step or update
    virtual void OnFixedStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnGuiPass() {}
    virtual void OnFocusChanged(bool /*zHasFocus*/) {}
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}  // one was added, removed, moved, shown or hidden
    virtual void OnDisable() {}
    virtual void OnDestroy() {}  // only after OnCreate

private:
    friend class Node;
    friend class Scene;

    static constexpr int PHASES = static_cast<int>(ePhase::count);

    template <class T>
    void NoteOverriddenHooks() {
        using Inherited = void (Component::*)();
        m_hasPhase = {!std::is_same_v<decltype(&T::OnFixedStep), Inherited>,
                      !std::is_same_v<decltype(&T::OnUpdate), Inherited>,
                      !std::is_same_v<decltype(&T::OnLateUpdate), Inherited>,
                      !std::is_same_v<decltype(&T::OnGuiPass), Inherited>};
        m_awaitsStart = !std::is_same_v<decltype(&T::OnStart), Inherited>;
    }

    // Calls whichever of OnCreate, OnEnable and OnDisable are due.
    void CatchUp();
    void SetRunning(bool zRunning);
    void Retire();

    Node* m_node = nullptr;
    std::array<bool, PHASES> m_hasPhase{};
    std::array<uint32_t, PHASES> m_slot{};  // place in the scene's list for each phase
    bool m_isEnabled = true;
    bool m_isCreated = false;
    bool m_isRunning = false;
    bool m_isRetired = false;
    bool m_awaitsStart = false;
};

}  // namespace platform
