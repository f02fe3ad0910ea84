#pragma once

#include <string>
#include <vector>

#include "core/Singleton.h"

namespace zt {

// Manager of chat; for now it remembers the system messages it was given.
class NewChatManager : public Singleton<NewChatManager> {
public:
    struct SystemContent {
        int channel = 0;
        std::string text;
        bool hud = false;
    };

    // A system message in the chat channel, also on the head-up chat when `hud`.
    void SendSystemContent(int channel, const std::string& text, bool hud) {
        systemContents_.push_back({channel, text, hud});
    }
    const std::vector<SystemContent>& systemContents() const { return systemContents_; }

    // Opens the chat window on a channel; for now it remembers the channels.
    void OpenChatPanel(int channel) { openedChannels_.push_back(channel); }
    // The loudspeaker input of the open chat window.
    void OnClickTrumpetBtn() { ++trumpetClicks_; }
    const std::vector<int>& openedChannels() const { return openedChannels_; }
    int trumpetClicks() const { return trumpetClicks_; }

private:
    std::vector<SystemContent> systemContents_;
    std::vector<int> openedChannels_;
    int trumpetClicks_ = 0;
};

}  // namespace zt
