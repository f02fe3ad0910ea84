#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"

namespace zt {

namespace pb {
class PBMsgChatBroadcast;
}

// The chat's fixed tables and texts: which tabs have the HUD and voice
// settings (and the two setting maps), the link and file formats, the
// static-text keys, and the colouring and display rules of chat markup.
class ChatPredefine {
public:
    // --- tabs --------------------------------------------------------------------
    static constexpr int TabCount = 13;
    // Enumerator names of the tabs, as the setting keys carry them.
    static constexpr std::array<const char*, TabCount> TabNames{
        "System", "World", "Camp", "Recruit", "Near", "City", "Guild",
        "Team", "Friend", "PrivateList", "Private", "All", "Horn"};
    static constexpr std::array<std::uint8_t, 9> ContentSettingTabs{0, 1, 2, 5, 4, 6, 7, 8, 3};
    static constexpr std::array<std::uint8_t, 6> VoiceSettingTabs{1, 2, 4, 6, 7, 8};
    // Tab to "also shown in the HUD chat" and tab to "voices play by
    // themselves"; filled by the chat manager's init.
    static std::map<std::uint8_t, bool>& ContentMap();
    static std::map<std::uint8_t, bool>& VoiceMap();
    static constexpr const char* ContentSettingKey = "ChatContentSetting_{0}";
    static constexpr const char* VoiceSettingKey = "ChatVoiceSetting_{0}";

    // --- links -------------------------------------------------------------------
    // Parameters: event id, type, then the type's values; the visible text
    // sits between the opening and the closing tag.
    static constexpr const char* OpenLinkMarker = "[E=";
    static constexpr const char* CloseLinkMarker = "[/E]";
    static constexpr const char* EquipLinkFormat = "[E={0},{1},{2},{3},{4},{5},{6}]{7}[/E]";
    static constexpr const char* RecruitLinkFormat = "[E={0},{1},{2}]{3}[/E]{4}";
    static constexpr const char* PositionParamFormat = "{0},{1},{2}";
    static constexpr const char* PositionParamSeparator = ",";
    static constexpr const char* PositionLinkFormat = "[E={0}]{1}[/E]";
    static constexpr const char* PositionLinkFormatAround = "{0}[E={1}]{2}[/E]";
    static constexpr int LinkTeamRecruit = 1, LinkEquipment = 2, LinkPosition = 3;
    // The click events this client puts into links; a received link naming
    // any other event is shown as text.
    static constexpr int EquipLinkEvent = 1206, TeamRecruitEvent = 4015, FriendCardEvent = 10203;
    static constexpr std::array<int, 5> LinkEvents{1206, 4015, 6929, 10034, 10203};
    static constexpr engine::Color LinkGreen{0.06f, 0.65f, 0.0f, 1.0f};

    // --- static texts (group 6) --------------------------------------------------
    static constexpr int StaticGroup = 6;
    static constexpr const char* ItemLinkKey = "ChatItemLink";
    static constexpr const char* TeamRecruitKey = "ChatTeamRecruit";
    static constexpr const char* InputSystemKey = "ChatInputSystem";
    static constexpr const char* InputNoTeamKey = "ChatInputNoTeam";
    static constexpr const char* InputPrivateListKey = "ChatInputPrivateList";
    static constexpr const char* InputLevelLimitKey = "ChatInputLevelLimit";
    static constexpr const char* NoCampTitleKey = "ChatNoCampTitle";
    static constexpr const char* NoCampTextKey = "ChatNoCampText";
    static constexpr const char* NoGuildTitleKey = "ChatNoGuildTitle";
    static constexpr const char* NoLbsTitleKey = "ChatNoLbsTitle";
    static constexpr const char* NoLbsTextKey = "ChatNoLbsText";
    static constexpr const char* FriendTitleKey = "ChatFriendTitle";

    // --- panels and files --------------------------------------------------------
    static constexpr const char* MessagePanelName = "MessagePanel";
    // Under the persistent data folder only: the file holds other players' words.
    static constexpr const char* PrivateFolderPattern = "{0}/ChatPrivate";
    static constexpr const char* PrivateFilePattern = "private_{0}.bytes";

    // `text` with "{0}", "{1}", ... replaced by `values` (a configured text
    // is never run through composite formatting, so braces of its own stay).
    static std::string ReplacePlaceholders(std::string_view text, const std::vector<std::string>& values);
    // Every part between separators (an empty text is one empty part).
    static std::vector<std::string_view> Split(std::string_view text, char separator);

    // --- link colour -------------------------------------------------------------
    // The parameters of the first link at or after `start`, or "".
    static std::string GetEventParams(std::string_view text, int start);
    // Link green, or the quality colour of an equipment link's item; the
    // first link decides; without a link `color` stays as it was.
    static void GetChatEventColor(const std::string& text, engine::Color& color);
    static void ParseEquipEventColor(const std::vector<std::string>& params, engine::Color& color);

    // --- what a row shows --------------------------------------------------------
    // Whether a link's parameter text is one this client makes: one of its
    // events with that event's type and value shapes.
    static bool IsHonouredLink(std::string_view params);
    // The text a row shows for a message. Players' text keeps only honoured
    // links and configured faces (other markup shows as typed, its bracket
    // made inert); server lines keep their markup.
    static std::string GetShowContent(const pb::PBMsgChatBroadcast& message);
    // Player-typed text with every tag but honoured links and configured
    // face images made inert, then face phrases turned into faces.
    static std::string FilterRoleContent(std::string_view content);
    // A name without any markup.
    static std::string StripMarkup(std::string_view name);
    // A player's text shown as typed inside markup: every "[" made inert.
    static std::string EscapeMarkup(std::string_view text);
    // What stands for an inert "[" (it reads as a bracket, parses as no tag).
    static constexpr const char* InertBracket = "\xEF\xBC\xBB";  // U+FF3B

    // The first place of a marker at or after a position. The answer is kept
    // until a question passes it, so a text asked at positions that only
    // grow is searched once: a line of a thousand unclosed tags costs the
    // filters one pass, not a thousand.
    class ForwardFind {
    public:
        ForwardFind(std::string_view text, std::string_view marker) : text_(text), marker_(marker) {}
        std::size_t From(std::size_t at);
        // Characters searched by every ForwardFind of this thread, so tests
        // can bound a filter's work by its text's length.
        static std::size_t& SearchedCharacters();

    private:
        std::string_view text_, marker_;
        std::size_t from_ = std::string_view::npos, found_ = std::string_view::npos;
    };
};

}  // namespace zt
