#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/ClientEventManager.h"
#include "core/MonoBehaviourSingle.h"
#include "features/fashion/TitleManager.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ItemFixture.h"
#include "testing/TitleFixture.h"

namespace zt::titletest {

inline TitleManager* Titles() { return Singleton<TitleManager>::GetInstance(); }

// Types 1 "Honour" (10, 11, 11 again), 3 "Battle" (20, 10) and a second
// item of type 1 "Honour too" (30, and 99 which has no row). Title 10 has
// nodes 101 "Brave" and 102 "Braver", is purple, lasts a day and gives
// attack 100 and 250 and a broken HP percentage; 11 "Sage" attack 5; 20
// "Warlord" orange with effect 900; 30 "Star". Rows in `more` are listed
// after these under a type 5 "More" of their own.
inline void InstallCatalogue(testing::ItemFixtureBuilder items = {}, std::vector<testing::TitleRowSpec> more = {}) {
    std::vector<testing::TitleTypeSpec> types = {{.type = 1, .name = "Honour", .titles = {10, 11, 11}},
                                                 {.type = 3, .name = "Battle", .titles = {20, 10}},
                                                 {.type = 1, .name = "Honour too", .titles = {30, 99}}};
    std::vector<testing::TitleRowSpec> rows = {
        {.id = 10,
         .nodes = {{101, "Brave"}, {102, "Braver"}},
         .quality = "ITEM_COLOR_PURPLE",
         .ownMaxTime = 86400,
         .attributes = {{"PROPERTY_ATTACK", "100"}, {"PROPERTY_ATTACK", "250"}, {"PROPERTY_HP_PERCENTAGE", "x"}},
         .depict = "BraveDepict",
         .obtain = "BraveObtain"},
        {.id = 11, .nodes = {{111, "Sage"}}, .attributes = {{"PROPERTY_ATTACK", "5"}}},
        {.id = 20, .nodes = {{201, "Warlord"}}, .quality = "ITEM_COLOR_ORANGE", .effectId = 900},
        {.id = 30, .nodes = {{301, "Star"}}}};
    if (!more.empty()) {
        types.push_back({.type = 5, .name = "More"});
        for (const testing::TitleRowSpec& row : more) types.back().titles.push_back(row.id);
        rows.insert(rows.end(), more.begin(), more.end());
    }
    testing::AddTitles(items, types, rows);
    items.Install();
    StaticStringMgr* strings = StaticStringMgr::GetInstance();
    strings->AddStaticString(1, "PROPERTY_ATTACK", "Attack");
    strings->AddStaticString(1, "PROPERTY_HP_PERCENTAGE", "HP");
}

// (title id, type) of every catalogue entry in order.
inline std::vector<std::pair<int, int>> Entries() {
    std::vector<std::pair<int, int>> entries;
    for (TitleInfo* info : Titles()->GetCatalogue()) entries.emplace_back(info->get_TitleId(), info->get_Type());
    return entries;
}

// Client events as "id" or "id(argument)", in the order raised.
class EventTexts {
public:
    explicit EventTexts(std::vector<int> ids) {
        for (int id : ids) {
            EventDelegate listener([this](const ClientEvent& event) {
                std::string text = std::to_string(event.eventId());
                int number = 0;
                bool flag = false;
                if (event.GetParameter(0, number)) {
                    text += '(';
                    text += std::to_string(number);
                    text += ')';
                } else if (event.GetParameter(0, flag)) {
                    text += flag ? "(true)" : "(false)";
                }
                raised_.push_back(text);
            });
            MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(id, listener);
            listeners_.emplace_back(id, listener);
        }
    }
    ~EventTexts() {
        for (const auto& [id, listener] : listeners_)
            MonoBehaviourSingle<ClientEventManager>::GetInstance()->UnRegisterEvent(id, listener);
    }
    EventTexts(const EventTexts&) = delete;
    EventTexts& operator=(const EventTexts&) = delete;
    std::vector<std::string> Take() { return std::exchange(raised_, {}); }

private:
    std::vector<std::string> raised_;
    std::vector<std::pair<int, EventDelegate>> listeners_;
};

}  // namespace zt::titletest
