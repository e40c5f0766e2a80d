/*
 * Start-up ends in one of three ways: go on at once, wait for a download, or, without storage,
 * stay shut. OnStart picks the way and records it in two flags, and OnUpdate acts on them, so both
 * open ways leave through the same scene load. While waiting, the folder itself is polled, so the
 * file turning up is what ends the wait.
 */
#include "game/shell/startup/obb_loader.h"

#include "game/framework/core/console_out.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace Tessarine {

void ObbLoader::OnStart() {
    m_isLoading = false;
    m_canProceed = false;
    m_timer = 0.0f;
    if (!m_downloader || !m_downloader->IsAndroid()) {
        ConsoleOut::LogError(DESKTOP_NOTICE);
        m_canProceed = true;
        return;
    }
    m_folder = m_downloader->ExpansionFolder();
    if (!m_folder) {
        // Without storage there is nowhere to put the file; the gate stays shut.
        ConsoleOut::LogError("External storage is not available!");
        return;
    }
    const std::optional<std::string> main = FindMainFile();
    if (main) {
        const std::string name = main->substr(main->find_last_of('/') + 1);
        ConsoleOut::LogError("Main = ...{}", name);
        m_canProceed = true;
    } else {
        ConsoleOut::LogError("Main = ... NOT AVAILABLE");
        m_downloader->StartDownload();
        m_isLoading = true;
    }
}

std::optional<std::string> ObbLoader::FindMainFile() const {
    // An empty folder also covers the missing downloader, since m_folder is set after the null
    // check in OnStart.
    return m_folder ? m_downloader->MainExpansionFile(*m_folder) : std::nullopt;
}

void ObbLoader::OnUpdate() {
    if (m_isLoading && m_timer > POLL_SECONDS) {
        if (FindMainFile()) {
            m_isLoading = false;
            m_canProceed = true;
        }
        m_timer = 0.0f;
    }
    if (m_canProceed) {
        // Cleared before the load, so a further update does not ask for the scene again.
        m_canProceed = false;
        platform::Scene::Instance().Load(GAME_SCENE_INDEX);
    }
    m_timer += platform::Time::Delta();
}

}  // namespace Tessarine
