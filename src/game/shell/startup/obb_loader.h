// The expansion-file gate of the launch scene: it makes sure the main expansion file is on the device, starting
// its download when it is missing, and then loads the scene that starts the game proper.
#pragma once

#include <optional>
#include <string>

#include "platform/scene/component.h"

namespace Tessarine {

// The device's expansion-file downloader, told by role. Off Android there is none to ask.
class IExpansionDownloader {
public:
    virtual ~IExpansionDownloader() = default;
    virtual bool IsAndroid() const = 0;
    // Empty when external storage is not available.
    virtual std::optional<std::string> ExpansionFolder() const = 0;
    // The main file's path in that folder, or empty while it is not there.
    virtual std::optional<std::string> MainExpansionFile(const std::string& zFolder) const = 0;
    virtual void StartDownload() = 0;
};

class ObbLoader final : public platform::Component {
public:
    static constexpr float POLL_SECONDS = 0.5f;
    static constexpr int GAME_SCENE_INDEX = 1;
    // Logged at every start off Android; the scripted player never counts it as a failure.
    static constexpr const char* DESKTOP_NOTICE =
        "The expansion-file downloader works on an Android device only; going on without it";

    // Without a downloader the gate takes its path for a device that is not Android.
    explicit ObbLoader(IExpansionDownloader* zDownloader = nullptr) : m_downloader(zDownloader) {}
    void OnStart() override;
    void OnUpdate() override;
    bool IsLoading() const { return m_isLoading; }

private:
    std::optional<std::string> FindMainFile() const;

    IExpansionDownloader* m_downloader;
    std::optional<std::string> m_folder;
    bool m_isLoading = false;   // the download was started and the file is looked for
    bool m_canProceed = false;  // the next scene loads on the next frame
    float m_timer = 0.0f;       // seconds since the last look
};

}  // namespace Tessarine
