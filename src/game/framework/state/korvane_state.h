// The title's state tree: the common tree plus the three game-state flags and the title's own parts.
#pragma once

#include "game/framework/state/state.h"

namespace Tessarine {

// The write face of the title's three flags, held only by the title's game controller.
class IWritableKorvaneGameState {
public:
    virtual void SetInOffline(bool zOffline) = 0;
    virtual void SetIsWaitingForNetwork(bool zWaiting) = 0;
    virtual void SetIsRebooting(bool zRebooting) = 0;

protected:
    ~IWritableKorvaneGameState() = default;
};

class KorvaneGameState final : public GameStateBase, private IWritableKorvaneGameState {
public:
    // From the saved server state, without the backend.
    bool InOfflineMode() const { return m_inOffline; }
    // A screen waits for a backend reply, and input is held.
    bool IsWaitingForNetwork() const override { return m_isWaitingForNetwork; }
    // A game restart is under way.
    bool IsRebooting() const { return m_isRebooting; }

private:
    friend class KorvaneGameController;
    void SetInOffline(bool zOffline) override { m_inOffline = zOffline; }
    void SetIsWaitingForNetwork(bool zWaiting) override { m_isWaitingForNetwork = zWaiting; }
    void SetIsRebooting(bool zRebooting) override { m_isRebooting = zRebooting; }

    bool m_inOffline = false;
    bool m_isWaitingForNetwork = false;
    bool m_isRebooting = false;
};

class KorvaneStateManager final : public StateManager {
public:
    static inline KorvaneStateManager* GameInstance = nullptr;

    KorvaneStateManager() { GameInstance = this; }
    ~KorvaneStateManager() override {
        if (GameInstance == this) GameInstance = nullptr;
    }
    static KorvaneGameState& Game() { return GameInstance->m_game; }
    GameStateBase& baseState() override { return m_game; }

private:
    KorvaneGameState m_game;
};

}  // namespace Tessarine
