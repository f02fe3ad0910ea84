/*
 * Keeps the player's chat switches, per tab, between the maps in ChatPredefine and PlayerPrefs.
 * Loading empties a map and refills it from stored integers, so a tab outside the setting lists
 * has no entry afterwards; saving walks the map and writes the integers back. The two switches use
 * different codes, so each load must match its own save.
 */
#include "features/chat/ChatPredefine.h"
#include "features/chat/NewChatManager.h"
#include "platform/engine/PlayerPrefs.h"

namespace zt {

namespace {
std::string SettingKey(const char* pattern, std::uint8_t tab) {
    return ChatPredefine::ReplacePlaceholders(pattern, {ChatPredefine::TabNames[tab]});
}
}  // namespace

void NewChatManager::InitChatSetting() {
    InitChatCotentSetting();
    InitChatVoiceSetting();
}

// Stored 0 means shown and 1 hidden. A key never written reads as 0, so a new player sees the tab.
void NewChatManager::InitChatCotentSetting() {
    auto& map = ChatPredefine::ContentMap();
    map.clear();
    for (std::uint8_t tab : ChatPredefine::ContentSettingTabs)
        map[tab] = engine::PlayerPrefs::GetInt(SettingKey(ChatPredefine::ContentSettingKey, tab), 0) == 0;
}

void NewChatManager::InitChatVoiceSetting() {
    auto& map = ChatPredefine::VoiceMap();
    map.clear();
    for (std::uint8_t tab : ChatPredefine::VoiceSettingTabs) {
        // World and camp voices stay quiet until the player turns them on.
        const int fallback = tab == TabWorld || tab == TabCamp ? 2 : 1;
        // Stored 1 is on and 2 off: an unset world tab falls back to 2, and 2 == 1 gives false.
        map[tab] = engine::PlayerPrefs::GetInt(SettingKey(ChatPredefine::VoiceSettingKey, tab), fallback) == 1;
    }
}

void NewChatManager::SaveChatSetting() {
    SaveChatContentSetting();
    SaveChatVoiceSetting();
}

void NewChatManager::SaveChatContentSetting() {
    for (const auto& [tab, shown] : ChatPredefine::ContentMap())
        engine::PlayerPrefs::SetInt(SettingKey(ChatPredefine::ContentSettingKey, tab), shown ? 0 : 1);
    engine::PlayerPrefs::Save();
}

void NewChatManager::SaveChatVoiceSetting() {
    for (const auto& [tab, on] : ChatPredefine::VoiceMap())
        engine::PlayerPrefs::SetInt(SettingKey(ChatPredefine::VoiceSettingKey, tab), on ? 1 : 2);
    engine::PlayerPrefs::Save();
}

// A tab without a voice setting does not play by itself.
bool NewChatManager::IsAutoPlayVoice(int tab) {
    const auto& map = ChatPredefine::VoiceMap();
    const auto it = map.find(static_cast<std::uint8_t>(tab));
    return it != map.end() && it->second;
}

}  // namespace zt
