/*
 * Checks that private conversations survive being written to a file per role and read back. A
 * received line makes the controller dirty, OnUpdate(0) saves, Restart replaces both managers, and
 * the next recent contact list brings back the conversations of the partners it names. Partners it
 * leaves out are held back, yet later saves must still carry them. The file is two length bytes,
 * low byte first, followed by that many bytes of serialized record, so several tests build or take
 * apart this frame by hand. The last test trims a record directly, without server or file.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "core/FileUtility.h"
#include "features/chat/tests/ChatTestSupport.h"
#include "features/social/FriendMgrHandler.h"
#include "testing/LogRecorder.h"

namespace zt {
namespace {

using namespace chattest;
// A partner who is left out of the contact list until a test names him. The id must differ from
// OtherRole and from the literal ids used below, or his held-back history would mix with another
// conversation.
constexpr int Absent = 700;

class PrivateChatFileTest : public ChatTest {
protected:
    void SetUp() override {
        InstallConfig();
        MakeUser();
        Connect();
    }
    NewChatPrivateContentController* files() { return Singleton<NewChatPrivateContentController>::GetInstance(); }
    std::string Path() { return files()->FilePath(OwnRole); }
    // Gives the whole file, length bytes included, or an empty string when it can't be opened.
    // Saves are written in the background, so without the flush this could read the bytes of an
    // earlier save.
    std::string FileBytes() {
        FileUtility::FlushBackgroundWrites();
        std::ifstream in(Path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void WriteBytes(const std::string& bytes) {
        // An output stream creates a missing file but not its missing directories, and a test may
        // plant bytes before any save has run.
        std::filesystem::create_directories(std::filesystem::path(Path()).parent_path());
        // The stream is a temporary, so it is closed at the end of this statement and the bytes
        // can be read by whatever comes next.
        std::ofstream(Path(), std::ios::binary) << bytes;
    }
    // Feeds one line from the given role straight to the chat manager, without the server. Params
    // keep their order: in the voice tests the first is the file name and the second the play
    // marker.
    void Receive(int from, const std::string& text, std::vector<std::string> params = {}) {
        const pb::PBPlayerMainData speaker = testing::Player(from);
        auto line = std::make_shared<pb::PBMsgChatBroadcast>(testing::ChatLine(3, text, &speaker));
        for (auto& p : params) line->mutable_content()->add_param(p);
        chat()->OnChatContentNotify(line, true);
    }
    // A new run on the same data root: fresh managers, the same role.
    void Restart() {
        Singleton<NewChatManager>::ResetInstance();
        Singleton<NewChatPrivateContentController>::ResetInstance();
        files();
    }
    // Delivers a contact list and waits until the number of private targets has grown. At least
    // one role must therefore be new to the manager; a list that only repeats known partners would
    // never meet the condition. An empty list is exempt from the wait.
    bool Contacts(const std::vector<int>& roles) {
        std::vector<pb::PBFriend> contacts;
        for (int role : roles) contacts.push_back(testing::Friend(role, 1, 0, 0));
        const std::size_t before = chat()->m_privateTargets.size();
        return Deliver(pb::ID_FRIEND_RECENT_CONTACT_LIST_RESPONSE, testing::RecentContactsBody(contacts),
                       [&] { return chat()->m_privateTargets.size() > before || roles.empty(); });
    }
    // An unknown role and a conversation without lines both give an empty list, so an empty result
    // alone doesn't tell the two apart.
    std::vector<std::string> Texts(int role) {
        std::vector<std::string> texts;
        if (const ChatPrivateInfo* info = chat()->m_privateChats.Find(role))
            for (const auto& row : info->list) texts.push_back(row->broadcast->content().content());
        return texts;
    }
};

TEST_F(PrivateChatFileTest, ConversationsSurviveARestartInOrderAndUnknownPartnersAreKept) {
    Receive(OtherRole, "one");
    Receive(Absent, "far");
    Receive(OtherRole, "two", {"voice.amr", "1"});
    const pb::PBPlayerMainData quiet = testing::Player(800);
    chat()->ChatWithPrivateTarget(&quiet);  // opened, never written to
    ASSERT_TRUE(files()->m_dirty);
    files()->OnUpdate(0);
    EXPECT_FALSE(files()->m_dirty);
    const std::string saved = FileBytes();
    ASSERT_GE(saved.size(), 2u);
    // Each byte is made unsigned before it is widened: where char is signed, a byte of 0x80 or
    // more would turn negative and spoil the sum. Bytes 0x2C and 0x01 give 44 | 256 = 300, and the
    // file is then 302 bytes long.
    const std::size_t length = static_cast<std::uint8_t>(saved[0]) | (static_cast<std::uint8_t>(saved[1]) << 8);
    EXPECT_EQ(length + 2, saved.size());
    EXPECT_EQ(std::filesystem::path(Path()).parent_path(),
              std::filesystem::path(engine::Application::persistentDataPath()) / "ChatPrivate");

    Restart();
    ASSERT_TRUE(Contacts({OtherRole, 800}));
    EXPECT_EQ(Texts(OtherRole), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(chat()->m_privateChats.Find(OtherRole)->list.back()->broadcast->content().param(1), "0")
        << "a voice saved while playing reads as played";
    EXPECT_TRUE(Texts(800).empty());
    EXPECT_TRUE(Texts(Absent).empty()) << "not a partner of this log-in";

    // A new line, a save, and the absent partner's history is still in the file.
    Receive(OtherRole, "three");
    files()->OnUpdate(0);
    Restart();
    ASSERT_TRUE(Contacts({OtherRole}));
    ASSERT_TRUE(Contacts({Absent}));
    EXPECT_EQ(Texts(Absent), std::vector<std::string>{"far"});
    // The list again after a reconnection: nothing doubles.
    ASSERT_TRUE(server.Send(pb::ID_FRIEND_RECENT_CONTACT_LIST_RESPONSE,
                            testing::RecentContactsBody({testing::Friend(OtherRole, 1, 0, 0)})));
    ASSERT_TRUE(testing::SettleExchange(server, frames)) << "the list was not handled";
    EXPECT_EQ(Texts(OtherRole), (std::vector<std::string>{"one", "two", "three"}));
}

// Saves that run before the file was read, or while a partner's history is
// held back, must not lose what the file holds.
TEST_F(PrivateChatFileTest, ASaveBeforeTheContactListKeepsTheSavedConversations) {
    Receive(OtherRole, "one");
    files()->OnUpdate(0);
    Restart();

    // The new managers know only this line, while the file still holds the conversation with
    // OtherRole. A save that simply wrote out the manager's state would erase it.
    Receive(800, "early");  // before the recent contacts of this log-in
    files()->OnUpdate(0);
    ASSERT_TRUE(Contacts({OtherRole}));
    EXPECT_EQ(Texts(OtherRole), std::vector<std::string>{"one"});

    // The second restart shows that the early save put both conversations in the file, not just in
    // memory.
    Restart();
    ASSERT_TRUE(Contacts({OtherRole, 800}));
    EXPECT_EQ(Texts(OtherRole), std::vector<std::string>{"one"});
    EXPECT_EQ(Texts(800), std::vector<std::string>{"early"});
}

TEST_F(PrivateChatFileTest, AHeldBackPartnerWritingAgainKeepsHisSavedLinesFirst) {
    Receive(Absent, "far");
    files()->OnUpdate(0);
    Restart();

    ASSERT_TRUE(Contacts({OtherRole}));  // the absent partner's history stays held back
    // The manager now holds only "near" for this partner, while "far" is with the held-back
    // history. The save has to join the two, older line first.
    Receive(Absent, "near");
    files()->OnUpdate(0);

    Restart();
    ASSERT_TRUE(Contacts({Absent}));
    EXPECT_EQ(Texts(Absent), (std::vector<std::string>{"far", "near"}));
}

TEST_F(PrivateChatFileTest, BrokenFilesAreWarnedAboutAndLoadNothing) {
    // A valid record with one partner and one line. Role ids and conversations are parallel lists:
    // the entry at an index of one belongs to the same index of the other.
    const std::string record = [] {
        ConfChatPrivateInfo info;
        info.mutable_role_id()->push_back(OtherRole);
        info.mutable_broad_casts()->emplace_back().mutable_broad_cast()->push_back(testing::ChatLine(3, "x"));
        return *NewChatPrivateContentController::Serialize(info);
    }();
    // Puts a claimed length before a body without checking that they agree, which lets the rows
    // lie about it. A length of 300 becomes the bytes 44 and 1; two bytes can't express more than
    // 65535.
    auto framed = [](std::size_t n, const std::string& body) {
        return std::string{static_cast<char>(n & 0xFF), static_cast<char>(n >> 8)} + body;
    };
    const std::pair<const char*, std::string> rows[] = {
        {"empty", ""},
        {"one byte", "\x05"},
        {"length beyond the file", framed(record.size() + 10, record)},
        {"cut inside the record", framed(record.size(), record.substr(0, record.size() - 3))},
        {"random bytes", framed(6, "\xFF\xFF\xFF\xFF\xFF\xFF")},
        {"a line that is no chat message", framed(6, std::string("\x62\x04\x0A\x02\x0A\x05", 6))},
    };
    for (const auto& [name, bytes] : rows) {
        SCOPED_TRACE(name);
        // Each row needs fresh managers, since the file is read when the first contact list of a
        // run arrives. The bytes must be in place before that list is delivered.
        Restart();
        WriteBytes(bytes);
        testing::LogRecorder log;
        ASSERT_TRUE(Contacts({OtherRole}));
        EXPECT_TRUE(Texts(OtherRole).empty());
        EXPECT_EQ(log.Warnings("NewChatPrivateContentController"), 1);
    }
    // Tail bytes of an older, longer save are ignored.
    Restart();
    WriteBytes(framed(record.size(), record) + "old tail");
    ASSERT_TRUE(Contacts({OtherRole}));
    EXPECT_EQ(Texts(OtherRole), std::vector<std::string>{"x"});
}

TEST_F(PrivateChatFileTest, ARecordThatWouldNotFitLosesItsOldestLines) {
    // The text alone comes to 10 * 301 + 90 * 302 = 30190 bytes per partner, or 90570 for three,
    // well over the 65535 that two length bytes can count.
    const std::string filler(300, 'z');
    for (int partner : {601, 602, 603})
        for (int i = 0; i < 100; ++i) Receive(partner, std::to_string(i) + filler);
    files()->OnUpdate(0);
    const std::string saved = FileBytes();
    const std::size_t length = static_cast<std::uint8_t>(saved[0]) | (static_cast<std::uint8_t>(saved[1]) << 8);
    ASSERT_EQ(length + 2, saved.size());
    EXPECT_GT(length, 60000u) << "as much as fits is kept";
    const auto record = NewChatPrivateContentController::Deserialize(std::string_view(saved).substr(2));
    ASSERT_TRUE(record);
    ASSERT_EQ(record->broad_casts().size(), 3u);
    // Each conversation must have given up some lines and kept its newest, so taking the whole cut
    // from one partner would fail here.
    for (const auto& conversation : record->broad_casts()) {
        ASSERT_FALSE(conversation.broad_cast().empty());
        EXPECT_EQ(conversation.broad_cast().back().content().content(), "99" + filler) << "the newest line stays";
        EXPECT_LT(conversation.broad_cast().size(), 100u);
    }
}

TEST_F(PrivateChatFileTest, EverySaveWritesTheRecordOfWhatIsHeldNowEvenAfterAStoredLineChanged) {
    Receive(OtherRole, "a voice", {"voice.amr"});
    Receive(Absent, "far");
    Receive(OtherRole, "words");
    // The record of what the manager holds, encoded whole, as the file must hold it.
    auto expected = [&] {
        const auto bytes = NewChatPrivateContentController::Serialize(files()->ParseConfChatPrivateInfo(chat()->m_privateChats));
        return std::string{static_cast<char>(bytes->size() & 0xFF), static_cast<char>(bytes->size() >> 8)} + *bytes;
    };
    files()->OnUpdate(0);
    EXPECT_EQ(FileBytes(), expected());

    // The voice gets its play marker after the first save, and a line comes.
    chat()->m_privateChats.Find(OtherRole)->list.front()->broadcast->mutable_content()->add_param("1");
    Receive(OtherRole, "more");
    files()->OnUpdate(0);
    EXPECT_EQ(FileBytes(), expected());
    // The view points into a temporary string that lives until the end of this statement, so
    // decoding has to be finished by then.
    const auto record = NewChatPrivateContentController::Deserialize(std::string_view(FileBytes()).substr(2));
    ASSERT_TRUE(record);
    const auto& voice = record->broad_casts().at(0).broad_cast().at(0);
    ASSERT_EQ(voice.content().param_size(), 2);
    // The marker was "1" in memory; the saved copy reads as played.
    EXPECT_EQ(voice.content().param(1), "0");
}

// Saved lines are encoded apart from the library; the file must still hold
// the library's bytes for any speaker record, odd values and unknown fields too.
TEST_F(PrivateChatFileTest, SavedLinesHoldTheLibrarysBytesForEverySpeakerField) {
    using google::protobuf::FieldDescriptor;
    // Fills the fields through reflection, so a field added to the message later is covered
    // without touching the test. The setters used here accept singular fields only.
    auto everyField = [](pb::PBPlayerMainData& player, int seed) {
        const google::protobuf::Reflection* r = player.GetReflection();
        const google::protobuf::Descriptor* type = player.GetDescriptor();
        for (int i = 0; i < type->field_count(); ++i) {
            const FieldDescriptor* f = type->field(i);
            switch (f->cpp_type()) {
            // Seed 1 gives 7 at even indexes and -300000 at odd ones; seed -2 gives -14 and
            // 600000. Negative int32 values matter because protobuf writes them as ten-byte
            // varints.
            case FieldDescriptor::CPPTYPE_INT32: r->SetInt32(&player, f, seed * (i % 2 ? -300000 : 7)); break;
            case FieldDescriptor::CPPTYPE_BOOL: r->SetBool(&player, f, true); break;
            case FieldDescriptor::CPPTYPE_STRING: r->SetString(&player, f, i % 3 ? "" : "\xE5\x90\x8D" + f->name()); break;
            case FieldDescriptor::CPPTYPE_ENUM: r->SetEnum(&player, f, f->enum_type()->value(f->enum_type()->value_count() - 1)); break;
            case FieldDescriptor::CPPTYPE_MESSAGE: r->MutableMessage(&player, f); break;  // present, empty
            // A field of a type not handled above fails the test instead of going unchecked.
            default: ADD_FAILURE() << "no value for " << f->name();
            }
        }
    };
    const std::pair<const char*, std::function<void(pb::PBMsgChatBroadcast&)>> rows[] = {
        {"every field set", [&](pb::PBMsgChatBroadcast& line) { everyField(*line.mutable_speaker()->mutable_speaker_data(), 1); }},
        {"negative values", [&](pb::PBMsgChatBroadcast& line) { everyField(*line.mutable_speaker()->mutable_speaker_data(), -2); }},
        {"no speaker data", [](pb::PBMsgChatBroadcast& line) { line.mutable_speaker()->clear_speaker_data(); }},
        {"no speaker", [](pb::PBMsgChatBroadcast& line) { line.clear_speaker(); }},
        {"unknown fields", [](pb::PBMsgChatBroadcast& line) {
             line.mutable_speaker()->mutable_speaker_data()->mutable_unknown_fields()->AddVarint(90, 5);
             line.mutable_unknown_fields()->AddLengthDelimited(91, "tail");
         }},
    };
    for (const auto& [name, shape] : rows) {
        SCOPED_TRACE(name);
        Restart();
        const pb::PBPlayerMainData speaker = testing::Player(OtherRole);
        auto line = std::make_shared<pb::PBMsgChatBroadcast>(testing::ChatLine(3, "odd speaker", &speaker));
        shape(*line);
        // Has to follow the shaping, which may have overwritten or removed the id, because the
        // line must be filed under OtherRole. It also creates the speaker data again where a row
        // cleared it, leaving only the role id there.
        line->mutable_speaker()->mutable_speaker_data()->set_role_id(OtherRole);
        chat()->OnChatContentNotify(line, true);
        ASSERT_EQ(chat()->m_privateChats.size(), 1u);
        files()->OnUpdate(0);
        const auto bytes = NewChatPrivateContentController::Serialize(files()->ParseConfChatPrivateInfo(chat()->m_privateChats));
        ASSERT_TRUE(bytes);
        EXPECT_EQ(FileBytes().substr(2), *bytes);
    }
}

TEST(PrivateChatRecordFitTest, PartnersBeyondWhatTheLengthCanCountAreDroppedFromTheEnd) {
    // Large role ids take six bytes each and an empty conversation two.
    ConfChatPrivateInfo record;
    for (int i = 0; i < 12000; ++i) {
        record.mutable_role_id()->push_back(100000000 + i);
        record.mutable_broad_casts()->emplace_back();
    }
    // The first partner outlasts a cut from the end, so if his conversation is empty afterwards,
    // the line was given up before any partner was.
    record.mutable_broad_casts()->front().mutable_broad_cast()->push_back(testing::ChatLine(3, "oldest"));
    NewChatPrivateContentController::FitRecord(record, NewChatPrivateContentController::MaxRecordBytes);
    const auto bytes = NewChatPrivateContentController::Serialize(record);
    ASSERT_TRUE(bytes);
    EXPECT_LE(bytes->size(), NewChatPrivateContentController::MaxRecordBytes);
    // An id and its conversation are dropped together, so the result may stop short of the limit
    // by a little less than one such pair.
    EXPECT_GT(bytes->size(), NewChatPrivateContentController::MaxRecordBytes - 8) << "only what does not fit goes";
    ASSERT_EQ(record.role_id().size(), record.broad_casts().size());
    EXPECT_EQ(record.role_id().front(), 100000000);
    EXPECT_TRUE(record.broad_casts().front().broad_cast().empty()) << "lines go before partners";
    const auto back = NewChatPrivateContentController::Deserialize(*bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->role_id(), record.role_id());
}

}  // namespace
}  // namespace zt
