/*
 * Turns a component's own flag and its node's activity into calls of OnCreate, OnEnable, OnDisable
 * and OnDestroy, and hands routines and removal to the scene.
 */
#include "platform/scene/component.h"

#include "platform/scene/scene.h"

namespace platform {

void Component::SetEnabled(bool zEnabled) {
    m_isEnabled = zEnabled;
    CatchUp();
}

void Component::SetNodeActive(bool zActive) { m_node->SetActive(zActive); }

void Component::StartRoutine(Routine zRoutine) { Scene::Instance().StartRoutine(*this, std::move(zRoutine)); }

void Component::StopRoutines() { Scene::Instance().StopRoutines(*this); }

void Component::DestroyComponent() { Scene::Instance().m_doomedComponents.emplace_back(this); }

void Component::CatchUp() {
    if (!m_isCreated && !m_isRetired && m_node->IsActiveInHierarchy()) {
        // Set before the hook, so that a CatchUp nested in OnCreate does not run it twice.
        m_isCreated = true;
        OnCreate();
    }
    // The flags are read afresh, since OnCreate may have switched off the component or its node.
    SetRunning(m_isEnabled && !m_isRetired && m_node->IsActiveInHierarchy());
}

void Component::SetRunning(bool zRunning) {
    if (m_isRunning == zRunning) return;
    m_isRunning = zRunning;
    if (zRunning) {
        Scene::Instance().Enlist(*this);
        OnEnable();
    } else {
        Scene::Instance().Delist(*this);
        OnDisable();
    }
}

void Component::Retire() {
    // Set first: from here on CatchUp can neither create nor enable the component.
    if (std::exchange(m_isRetired, true)) return;
    SetRunning(false);
    if (m_isCreated) OnDestroy();
}

}  // namespace platform
