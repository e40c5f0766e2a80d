// The race sessions of the run: one slot per kind and the current one, the controller that begins and ends them,
// and the processor that hands each session event to the current kind.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "game/race/session_controller.h"

namespace Tessarine::Game {

class EndlessSessionState;

class IWritableGameSessions {
public:
    virtual void SetSession(eSession zKind, std::shared_ptr<GameSessionStateBase> zState) = 0;
    virtual void SetCurrentSession(std::shared_ptr<GameSessionStateBase> zState) = 0;

protected:
    ~IWritableGameSessions() = default;
};

class GameSessions final : public IWritableGameSessions {
public:
    static constexpr int KIND_COUNT = 5;  // None and the four kinds

    static GameSessions& Instance();

    GameSessionStateBase* Session(eSession zKind) const;
    std::shared_ptr<GameSessionStateBase> SharedSession(eSession zKind) const;
    GameSessionStateBase* ChallengeSession() const { return Session(eSession::Challenge); }
    GameSessionStateBase* ClassicSession() const { return Session(eSession::Classic); }
    EndlessSessionState* EndlessSession() const;
    GameSessionStateBase* OnBoardingSession() const { return Session(eSession::OnBoarding); }
    GameSessionStateBase* CurrentSession() const { return m_currentSession.get(); }

    bool HasAnySession() const;
    // Endless, Classic, Challenge, then the tutorial drive: what the pause overlay asks about.
    GameSessionStateBase* GetActiveSessionState() const;
    eSession GetActiveSessionType() const;

    void SetSession(eSession zKind, std::shared_ptr<GameSessionStateBase> zState) override;
    void SetCurrentSession(std::shared_ptr<GameSessionStateBase> zState) override {
        m_currentSession = std::move(zState);
    }

private:
    std::array<std::shared_ptr<GameSessionStateBase>, KIND_COUNT> m_slots;
    std::shared_ptr<GameSessionStateBase> m_currentSession;
};

// What the registry needs of one race kind. The Endless, Classic and Challenge kinds are built in; the tutorial
// kind registers its own.
struct SessionKind {
    std::function<std::shared_ptr<GameSessionStateBase>()> createState;
    GameSessionControllerBase* controller = nullptr;
    GameSessionEventProcessorBase* processor = nullptr;
};

class GameSessionsController final {
public:
    static GameSessionsController& Instance();

    GameSessions& Sessions() const { return GameSessions::Instance(); }
    IWritableGameSessions& WritableSessions() const { return GameSessions::Instance(); }

    void RegisterKind(eSession zKind, SessionKind zEntry);
    const SessionKind* Kind(eSession zKind) const;
    GameSessionControllerBase* Controller(eSession zKind) const;

    void BeginSession(eSession zKind, bool zIsDebug = false);
    void EndSession(eSession zKind);
    void Restart();

private:
    std::array<SessionKind, GameSessions::KIND_COUNT> m_kinds;
};

// Puts the sessions into the title: the processor under the game processor, the restart hook, the pause
// overlay's link, the race stage's session, the results pacing monitor.
void InstallRaceSessions();
// The processor and the monitor alone, for a title already running (InstallRaceSessions does it at creation).
void AttachRaceSessions();

}  // namespace Tessarine::Game
