/*
 * Checks how marked texts, those starting with #, are turned into display texts by a resolver that
 * can be exchanged until it is locked. Table plays the resolver and records the keys it is asked
 * for, so the tests can tell a cached text from one looked up again. Installing a resolver also
 * affects records that already exist, because they ask when they are read.
 */
#include <gtest/gtest.h>

#include <map>

#include "config/MultiLanguageSupport.h"
#include "config/tests/TestRecords.h"

namespace zt {
namespace {

using testrecords::ConfItemBase;

// A resolver over a table that counts what it is asked.
struct Table {
    explicit Table(std::map<std::string, std::string> t) : texts(std::move(t)) {}
    std::map<std::string, std::string> texts;
    std::vector<std::string> asked;
    GetStringDelegate Resolver() {
        // The delegate keeps a pointer to this table, so the table must outlive its use as the
        // resolver.
        return [this](const std::string& key, bool& found) {
            asked.push_back(key);
            auto it = texts.find(key);
            found = it != texts.end();
            return found ? it->second : key;
        };
    }
};

TEST(LocalizedTextTest, GetStringPassesOnlyMarkedKeys) {
    bool found = true;
    // Without a resolver the key comes back as it is; found starts as true to show that the call
    // sets it to false.
    EXPECT_EQ(MultiLanguageSupport::GetString("#name", found), "#name");
    EXPECT_FALSE(found);
    // The table does hold "plain", so getting "plain" back and not "never" shows that an unmarked
    // text is not looked up.
    Table table{{{"#name", "Sword"}, {"plain", "never"}}};
    MultiLanguageSupport::SetGetString(table.Resolver(), false);
    struct Case {
        std::string key, text;
        bool found;
    };
    for (const Case& c : {Case{"#name", "Sword", true}, Case{"#other", "#other", false}, Case{"plain", "plain", false},
                          Case{"", "", false}}) {
        EXPECT_EQ(MultiLanguageSupport::GetString(c.key, found), c.text) << c.key;
        EXPECT_EQ(found, c.found) << c.key;
    }
    EXPECT_EQ(table.asked, (std::vector<std::string>{"#name", "#other"}));
}

TEST(LocalizedTextTest, LockedResolverCannotBeReplaced) {
    Table first{{{"#k", "one"}}}, second{{{"#k", "two"}}}, third{{{"#k", "three"}}};
    EXPECT_TRUE(MultiLanguageSupport::SetGetString(first.Resolver(), false));
    EXPECT_TRUE(MultiLanguageSupport::SetGetString(second.Resolver(), true));
    EXPECT_FALSE(MultiLanguageSupport::SetGetString(third.Resolver(), false));
    bool found;
    EXPECT_EQ(MultiLanguageSupport::GetString("#k", found), "two");
}

TEST(LocalizedTextTest, FoundTextIsCachedInTheRecord) {
    ConfItemBase item;
    item.set__name("#sword");
    EXPECT_EQ(item.name(), "#sword");  // no resolver yet: as stored, asked again next time
    Table table{{{"#sword", "Sword"}, {"#axe", "Axe"}}};
    MultiLanguageSupport::SetGetString(table.Resolver(), false);
    EXPECT_EQ(item.name(), "Sword");
    // From here on an ask would land in this table, so its empty list below shows that the name
    // came from the record.
    Table changed{{{"#sword", "Blade"}}};
    MultiLanguageSupport::SetGetString(changed.Resolver(), false);
    item.set_name("#axe");  // writes the stored key; the resolved text stays
    EXPECT_EQ(item._name(), "#axe");
    EXPECT_EQ(item.name(), "Sword");
    EXPECT_TRUE(changed.asked.empty());

    ConfItemBase plain;
    plain.set__name("Plain text");
    EXPECT_EQ(plain.name(), "Plain text");
    EXPECT_EQ(plain.name(), "Plain text");
    EXPECT_TRUE(changed.asked.empty());
    ConfItemBase unknown;
    unknown.set__name("#missing");
    // A miss is not cached, so two reads leave two asks.
    unknown.name();
    unknown.name();
    EXPECT_EQ(changed.asked, (std::vector<std::string>{"#missing", "#missing"}));
}

TEST(LocalizedTextTest, ListIsCachedOnlyWhenEveryElementIsFound) {
    Table table{{{"#a", "A"}, {"#b", "B"}}};
    MultiLanguageSupport::SetGetString(table.Resolver(), false);
    struct Case {
        std::vector<std::string> stored;
        std::vector<std::string> texts;
        bool cachedAfterRead;
    };
    for (const Case& c : {Case{{"#a", "#b"}, {"A", "B"}, true}, Case{{"#a", "#z"}, {"A", "#z"}, false},
                          Case{{"#a", "plain"}, {"A", "plain"}, false}, Case{{}, {}, false}}) {
        ConfItemBase item;
        *item.mutable__tips() = c.stored;
        table.asked.clear();
        EXPECT_EQ(item.tips(), c.texts);
        EXPECT_EQ(item.tips(), c.texts);
        std::size_t marked = 0;
        for (const auto& s : c.stored) marked += s.starts_with('#');
        // Both reads are counted. {"#a", "#b"} is kept after the first and costs 2 asks, while
        // {"#a", "#z"} costs 4. An unmarked element is not asked for but still keeps the list from
        // being cached, so {"#a", "plain"} costs 1 per read, 2 together.
        EXPECT_EQ(table.asked.size(), c.cachedAfterRead ? marked : 2 * marked);
    }
}

}  // namespace
}  // namespace zt
