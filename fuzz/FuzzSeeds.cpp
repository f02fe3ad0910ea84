// Writes the first corpus of every fuzz target from the project's own
// writers (frame and record codecs, container and development-layout
// builders, the streams, the key-value store, the records the game's
// handlers are bound to), so no input is committed.
//   zt_fuzz_seeds <folder>   ->   <folder>/<target>/<seed>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/RecordBases.h"
#include "core/DESCryptoHelper.h"
#include "net/MessageDataFactory.h"
#include "net/MessageUtils.h"
#include "net/NetHandlerRegister.h"
#include "net/secondary/BitMemStream.h"
#include "net/secondary/t3/BitMemStream.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "features/chat/NewChatPrivateContentController.h"
#include "fuzz/HttpAnswerChain.h"
#include "testing/ChatFixture.h"
#include "platform/ios/JSONSerialization.h"
#include "protocol/MessageCatalogue.h"
#include "protocol/RecordCodec.h"
#include "resources/update/FileAccessManager.h"
#include "testing/AssetBundleBuilder.h"
#include "testing/BoundServerMessages.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/DevLayoutBuilder.h"
#include "testing/LocationFixture.h"
#include "testing/LoginDataSet.h"
#include "testing/ProcessReset.h"
#include "testing/robot/RobotRecords.h"
#include "world/map/DrawCubeByMapId.h"

namespace {

namespace fs = std::filesystem;
namespace chain = zt::fuzz::chain;
using Bytes = std::vector<std::uint8_t>;

// Set by main before any seed is written; the writers below all build their paths on it.
fs::path root;

// Creates the target's folder when needed and overwrites a seed of the same name, so running the
// tool again into the same folder works. A file that cannot be opened or written throws, which
// main turns into exit code 1.
void Seed(const std::string& target, const std::string& name, const Bytes& bytes) {
    const fs::path path = root / target / name;
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}
// The text may contain zero bytes, but a plain literal passed here is cut at its first one. Seeds
// that start with a zero byte therefore build their std::string with an explicit length.
void Seed(const std::string& target, const std::string& name, const std::string& text) {
    Seed(target, name, Bytes(text.begin(), text.end()));
}
// Takes its first argument by value, so the caller's bytes stay unchanged and one prefix can serve
// several seeds.
Bytes Cat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
Bytes FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Puts the low byte first: 40 becomes 28 00 in hexadecimal.
Bytes Le16(std::uint16_t value) { return {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)}; }

// Builds one frame as an eight-byte header and the body. The first number counts the header too,
// so a body of 5 bytes gives 13; the second is the message id.
Bytes ServerFrame(std::int32_t id, const std::string& body) {
    Bytes frame(8);
    zt::MessageUtils::writeIntToBuffer(frame, 8 + static_cast<int>(body.size()), 0);
    zt::MessageUtils::writeIntToBuffer(frame, id, 4);
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

void RecordSeeds() {
    const auto entries = zt::MessageCatalogue::All();
    Bytes stream;
    int written = 0;
    // One seed per record type would make a slow first pass; every eighth covers the shapes.
    for (std::size_t i = 0; i < entries.size(); i += 8) {
        // The direction is passed along with the id, and an entry for which no record can be made
        // is skipped.
        auto record = zt::MessageCatalogue::NewRecord(entries[i].id->id, entries[i].id->direction);
        if (!record) continue;
        zt::testing::FillRecord(*record, 2);
        const std::string body = zt::RecordCodec::EncodeToString(*record);
        // The two leading bytes hold the index in the catalogue, not the message id, so reordering
        // the catalogue changes which type a stored seed means.
        Seed("RecordCodecFuzz", "record-" + std::to_string(i), Cat(Le16(static_cast<std::uint16_t>(i)), Bytes(body.begin(), body.end())));
        // The counter moves only for server messages, because the direction is tested first. The
        // shared stream stops growing after sixteen frames while the record seeds go on.
        if (entries[i].id->direction == zt::MessageDirection::S2C && written++ < 16)
            stream = Cat(stream, ServerFrame(entries[i].id->id, body));
    }
    // No cuts, then the same stream cut in four places.
    Seed("FrameCodecFuzz", "whole", Cat({0}, stream));
    // Begins with the number of cuts, followed by each as two bytes. Cut 3 falls inside the first
    // eight-byte header and 9 lies one byte after it, while 40 and 41 make a piece of a single
    // byte.
    Bytes cuts = {4};
    for (std::uint16_t cut : {3, 9, 40, 41}) cuts = Cat(cuts, Le16(cut));
    Seed("FrameCodecFuzz", "split", Cat(cuts, stream));
    // The frame is a bare header that announces a length of 8. An empty catalogue falls back to id
    // 0 rather than reading a missing entry.
    Seed("FrameCodecFuzz", "empty-body", Cat({0}, ServerFrame(entries.empty() ? 0 : entries[0].id->id, "")));
    Seed("PooledClientFrameFuzz", "frames", Cat(cuts, stream));
}

void ConfigSeeds(const fs::path& scratch) {
    using zt::testing::RowMessage;
    // The type names come from the classes themselves, so the rows keep naming existing types when
    // a class is renamed.
    const std::string idType = zt::PBIEntitySheet::StaticClass().name;
    const std::string keyType = zt::PBSEntitySheet::StaticClass().name;
    const std::string objectType = zt::PBEntityXml::StaticClass().name;
    // The id sheet holds a negative key and the key 9 twice, with different fields, so both cases
    // are in the corpus from the start.
    const auto sheets = zt::testing::SheetContainerBuilder("group:G")
                            .IdSheet("Items")
                            .Row(-3, idType, RowMessage().Int32(1, -3).bytes())
                            .Row(9, idType, RowMessage().Int32(1, 9).Int32(2, 5).bytes())
                            .Row(9, idType, RowMessage().Int32(1, 9).String(7, "again").bytes())
                            .KeySheet("Texts")
                            .Row(std::string("hello"), keyType, RowMessage().String(1, "hello").bytes())
                            .Row(std::string("world"), keyType, RowMessage().String(1, "world").Float(3, 0.5f).bytes())
                            .Build();
    Seed("SheetContainerFuzz", "two-sheets", sheets.bytes);
    const auto objects = zt::testing::ObjectContainerBuilder("G")
                             .Add("First", objectType, RowMessage().String(1, "first").bytes())
                             .Add("Second", objectType, RowMessage().Varint(2, 300).PackedFloats(4, {1, 2}).bytes())
                             .Build();
    Seed("ObjectContainerFuzz", "two-objects", objects.bytes);

    // The same reads, unbuffered and buffered: group name, sheet count, first offset, seek.
    Bytes program = {5, 5, 0, 0, 1, 0, 0, 2, 0, 0, 7, 11, 0, 5, 0, 0, 16};
    Seed("DatabaseStreamReaderFuzz", "sheet-header", Cat(program, sheets.bytes));
    Seed("DatabaseStreamReaderFuzz", "object-header", Cat(program, objects.bytes));

    // A small development layout, compiled by the project's own compiler.
    zt::testing::DevLayoutBuilder dev(scratch / "dev");
    dev.Object("FightSetting", "ConfRuntime.PBFightSettingConfig", R"(<PBFightSettingConfig>
  <warningInfo radius="20" change_target_radius="6"/>
</PBFightSettingConfig>)");
    dev.Sheet(zt::BinarySheetConfigManager::DefaultSheet)
        .SheetFile("ConfRuntime.PropertyLibrary", R"(<rows>
  <PropertyLibrary id="1"><Property property_type="3" property_floor="100" property_upper="200"/></PropertyLibrary>
  <PropertyLibrary id="2"><!-- a comment --><Property property_type="4">text &amp; more</Property></PropertyLibrary>
</rows>)");
    // The settings have to be written after the object and the sheet are added, since the compiler
    // starts from them; the two output files can be read only after it has run.
    const auto settings = dev.WriteSettings(zt::BinaryFileConfigManager::FileName, zt::BinarySheetConfigManager::FileName);
    const auto objectFile = scratch / "objects.bytes";
    const auto sheetFile = scratch / "sheets.bytes";
    zt::testing::DevLayoutBuilder::Compile(settings, zt::BinaryFileConfigManager::FileName,
                                           zt::BinarySheetConfigManager::FileName, objectFile, sheetFile);
    Seed("ObjectContainerFuzz", "compiled", FileBytes(objectFile));
    Seed("SheetContainerFuzz", "compiled", FileBytes(sheetFile));
    // The walk has no fixed order, so a number does not stand for a particular file of the layout.
    int n = 0;
    // Only the layout's own folder is walked. The compiled files lie one level higher and do not
    // end up among the XML seeds.
    for (const auto& entry : fs::recursive_directory_iterator(scratch / "dev")) {
        if (entry.is_regular_file()) Seed("DevXmlFuzz", "layout-" + std::to_string(n++), FileBytes(entry.path()));
    }
    Seed("DevXmlFuzz", "table", R"(<?xml version="1.0" encoding="utf-8"?>
<table><record><key>1</key><name_s>one</name_s><count_i>2</count_i></record></table>)");
}

// Writes six values of different kinds, the last for bit streams alone. Their order must match the
// program of reads in StreamSeeds, or the reads would start in the middle of other values.
template <class S>
Bytes StreamSeed(bool bitStream) {
    S out(1 << 12, false);
    bool flag = true;
    std::int32_t number = -5;
    std::string text = "text";
    std::u16string units = u"units";
    std::uint64_t big = 1ULL << 50;
    out.Serial(flag);
    out.Serial(number);
    out.Serial(text);
    out.SerialUnicodeString(units);
    out.Serial(big);
    if (bitStream) out.SerialBit(flag);
    // The data is taken from byte 4 of the buffer up to 4 plus the stream's length. The limit to
    // the buffer's size keeps the end iterator inside it.
    const auto end = std::min<std::size_t>(out.Buffer().size(), 4 + static_cast<std::size_t>(out.Length()));
    return Bytes(out.Buffer().begin() + 4, out.Buffer().begin() + static_cast<std::ptrdiff_t>(end));
}

void StreamSeeds() {
    // Parse seeds: a variant, then a program of six reads (bool, i32, text, unicode, u64, bit).
    auto parse = [&](std::uint8_t variant, const Bytes& data) {
        Bytes seed = {variant, 6};
        for (std::uint8_t op : {0, 5, 11, 14, 8, 12}) {
            seed.push_back(op);
            // Each read code is followed by 11 zero bytes of arguments, so the program takes 2 + 6
            // * 12 = 74 bytes and the stream's data starts right after it. A wrong count here
            // would shift everything that follows.
            seed.insert(seed.end(), 1 + 8 + 1 + 1, 0);
        }
        return Cat(seed, data);
    };
    // Variants 4 to 7 read a prepared stream; the loop below uses 0 to 3 for the round trips.
    Seed("MemStreamFuzz", "mem", parse(4, StreamSeed<zt::MemStream>(false)));
    Seed("MemStreamFuzz", "bit", parse(5, StreamSeed<zt::BitMemStream>(true)));
    Seed("MemStreamFuzz", "t3-mem", parse(6, StreamSeed<zt::T3::MemStream>(false)));
    Seed("MemStreamFuzz", "t3-bit", parse(7, StreamSeed<zt::T3::BitMemStream>(true)));
    // Round trips: every field kind once, with values and texts.
    for (std::uint8_t variant = 0; variant < 4; ++variant) {
        // Each of the 16 steps takes 19 bytes: the code, one value byte, eight more, then a text
        // of three bytes and one of two 16-bit units, each behind its count. The whole seed is 2 +
        // 16 * 19 = 306 bytes.
        Bytes seed = {variant, 16};
        for (std::uint8_t op = 0; op < 16; ++op) {
            seed.push_back(op);
            seed.push_back(static_cast<std::uint8_t>(3 + op));
            // The product is cut to its low byte: for op 15 and i 7 it is 0x176, which is stored
            // as 0x76.
            for (int i = 0; i < 8; ++i) seed.push_back(static_cast<std::uint8_t>(0x11 * (op + i)));
            seed.push_back(3);
            seed.insert(seed.end(), {'a', 'b', 'c'});
            seed.push_back(2);
            // Two units with the low byte first: the letter x and 0x1234, which needs both of its
            // bytes.
            seed.insert(seed.end(), {'x', 0, 0x34, 0x12});
        }
        Seed("MemStreamFuzz", "round-trip-" + std::to_string(variant), seed);
    }
    // Read by StreamCalls as capacity 64 and up to 12 steps. It writes 12 letters, goes to 3,
    // reads 6 bytes and then one, and stores a number at 10, which makes the length 14. A length
    // of 300 is then refused, and after a return to 0 the last number is read past the input's
    // end, as zero. The input runs out after eight steps.
    Seed("FixedMemoryStreamFuzz", "stream", Bytes{1, 64, 12, 2, 4, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k',
                                                  'l', 1, 1, 3, 2, 4, 0, 5, 0, 1, 2, 3, 4, 0, 100, 1, 0, 5, 2});
    // Read by BufferCalls as an 8-byte buffer and four steps, one of each kind: a signed number at
    // 2, an unsigned one at 4, a short at 6 and bit 3 of a zero byte. The three writes fit, the
    // last two ending exactly at the buffer's end.
    Seed("FixedMemoryStreamFuzz", "buffer", Bytes{0, 8, 4, 0, 2, 1, 2, 3, 4, 1, 4, 5, 6, 7, 8, 2, 6, 9, 9, 0, 0, 3, 3, 0, 0, 0, 0});
}

void BundleSeeds() {
    zt::testing::AssetBundleBuilder bundle("ui/bag");
    bundle.DependsOn("ui/atlas")
        .AddText("assets/ui/readme.txt", "bundled text")
        .AddShader("assets/shaders/plain.shader", "Unlit/Plain")
        .AddAudioClip("assets/sound/click.wav", 0.25f);
    const std::string file = bundle.Bytes();
    // The leading byte tells the two forms apart: 0 for the complete file, 1 for the file without
    // its first 16 bytes.
    Seed("AssetBundleFuzz", "file", Cat({0}, Bytes(file.begin(), file.end())));
    // The payload alone, for the target to give a header.
    Seed("AssetBundleFuzz", "payload", Cat({1}, Bytes(file.begin() + 16, file.end())));
}

void TextSeeds(const fs::path& scratch) {
    // A hexadecimal escape takes in every hexadecimal digit after it. It ends here because a brace
    // follows; a text starting with a digit or a letter from a to f would need a separate literal.
    Seed("JsonParserFuzz", "object", "\x01{\"Name\":\"a\\u00e9\\n\",\"list\":[1,-2.5e3,true,false,null,{}],\"n\":{\"x\":[]}}");
    // The explicit length is needed because of the leading zero byte: 1 + 47 characters make 48.
    // It has to be changed together with the text.
    Seed("JsonParserFuzz", "numbers", std::string("\0[0,-0,1e400,123456789012345678901234567890,0.1]", 48));
    const zt::testing::LoginDataSet login(8000, 9000);
    // Built with a count because a literal holding just a zero byte would be taken as an empty
    // string, and the leading byte would be lost.
    Seed("ServiceConfigFuzz", "server_list", std::string(1, '\0') + login.ServerListXml());
    Seed("ServiceConfigFuzz", "update_control", "\x01" + login.UpdateControlXml());
    Seed("ServiceConfigFuzz", "res_version", "\x02" + zt::testing::LoginDataSet::ResVersionXml());
    Seed("ServiceConfigFuzz", "identity", "\x02" + zt::testing::LoginDataSet::ADIDConfgXml());
    Seed("ServiceConfigFuzz", "my_servers", std::string("\x03{\"list\":[{\"srv_id\":1001},{\"srv_id\":7}]}"));

    // Both writers get the same value, so the two seeds differ in layout and not in content.
    zt::iOS::Value answer = {{"code", 0}, {"message", "ok \u00e9"}, {"items", {1, 2.5, true, nullptr}}, {"nested", {{"a", {{"b", "c"}}}}}};
    Seed("NativeJsonFuzz", "pretty", zt::iOS::JSONSerialization::WritePretty(answer));
    Seed("NativeJsonFuzz", "compact", zt::iOS::JSONSerialization::WriteCompact(answer));
    Seed("ChatFilterFuzz", "links", "[E=1206,2,1,1,5,3,1001]ring[/E] x[E=4015,1,7]team[/E]y [E=10034,3,5,6]go[/E]");
    // The second seed holds tags that are malformed or never closed, next to a complete one.
    Seed("ChatFilterFuzz", "faces-and-stray-tags", "[I=20,20]faces:smile[/I] [E=10211,1]no[/E] [E=]a[/ [I=x");
    Seed("StringsTableFuzz", "table", "/* menu */\n\"Start\" = \"Begin \\\"now\\\"\";\n// comment\n\"Quit\"=\"Leave\\n\";\nbad line\n");
    Seed("RichTextMarkupFuzz", "elements",
         "[F=255,0,0]red[S=title]a[E=12,p,,q]link[/E][/S][/F]\\n[I=2,24,24,1,0]face[/I][A=1]x[/A]\nend[F=1");
    // Forty opened tags and as many closing ones around a single letter give the parser deep
    // nesting that is still balanced.
    std::string nested;
    for (int i = 0; i < 40; ++i) nested += "[F=1,2,3]";
    nested += "x";
    for (int i = 0; i < 40; ++i) nested += "[/F]";
    Seed("RichTextMarkupFuzz", "nested", nested);
    // The two ends of the 32-bit range, the upper one with an explicit plus sign. One step further
    // would no longer fit.
    Seed("IntTextFuzz", "lowest", "-2147483648");
    Seed("IntTextFuzz", "highest", "+2147483647");
    zt::pb::PBRobotFactory robots;
    robots.set_login_ip("127.0.0.1");
    robots.set_login_port(7000);
    robots.set_login_interval(0.1f);
    robots.set_login_count(2);
    auto* account = robots.add_account_list();
    // Name and password contain characters XML has to escape or would otherwise change: an
    // ampersand, angle brackets, quotes, a tab and a line break.
    account->set_account("a&b <c>");
    account->set_password("tab\tcr\r\"quoted\"");
    Seed("RobotFactoryFuzz", "factory", zt::RobotFactoryXml(robots));

    // The data root is set first, since the path read back below is derived from it. The file
    // exists only after Save, so it is read after that call.
    engine::Application::SetDataRoot(scratch / "prefs");
    engine::PlayerPrefs::ResetForTest();
    engine::PlayerPrefs::SetInt("level", 12);
    engine::PlayerPrefs::SetFloat("volume", 0.75f);
    engine::PlayerPrefs::SetString("name", "tab\there\nnew line \\ back");
    engine::PlayerPrefs::Save();
    Seed("PlayerPrefsFuzz", "store",
         FileBytes(fs::path(engine::Application::persistentDataPath()) / engine::PlayerPrefs::FileName));
    engine::PlayerPrefs::ResetForTest();

    // The private-chat file as the controller writes it, with a tail of an
    // older save behind it.
    zt::ConfChatPrivateInfo chats;
    const zt::pb::PBPlayerMainData speaker = zt::testing::Player(600, "them", 10);
    // Role ids and chats are parallel lists, so each round adds one entry to both. Role 601 gets a
    // chat without lines, which puts the empty case into the file as well.
    for (int role : {600, 601}) {
        chats.mutable_role_id()->push_back(role);
        auto& lines = *chats.mutable_broad_casts()->emplace_back().mutable_broad_cast();
        if (role == 600) {
            lines.push_back(zt::testing::ChatLine(3, "[E=1206,2,1,1,5,3,1001]ring[/E]", &speaker, 500));
            lines.push_back(zt::testing::ChatLine(3, "hello", &speaker, 500));
            // Only the second line gets parameters, so the file has a line with them and one
            // without.
            lines.back().mutable_content()->add_param("voice.amr");
            lines.back().mutable_content()->add_param("0");
        }
    }
    if (auto record = zt::NewChatPrivateContentController::Serialize(chats)) {
        // The record's size goes in front as two bytes, low byte first: 300 would be 2C 01. With
        // it a reader can tell where the record ends and the tail begins.
        std::string file{static_cast<char>(record->size() & 0xFF), static_cast<char>(record->size() >> 8)};
        Seed("PrivateChatFileFuzz", "two", file + *record + "tail");
    }
}

// The readers of scripts, templates, answers and files on disk.
void ReaderSeeds(const fs::path& scratch) {
    Seed("ActionScriptFuzz", "calls", "Sequence(CallFunc(f, a), Spawn(Repeat(2.5, CallFunc(f, b, c)), Nowhere(1)), CallFunc(f))");
    Seed("ActionScriptFuzz", "timed", "Spawn(MoveTo(1, 0, 0, 0.5, easeOutQuad), Sequence(Delay(0.25), CallFunc(f, x + 1)))");
    Seed("ActionScriptFuzz", "repeats", "Repeat(3, Sequence(RotateByZ(90, 0), Repeat(2 * 2, CallFunc(f, 1, 2, 3, 4, 5))))");

    // Files as the writer stores them (the RSA form needs the target's own key:
    // the content seeds reach it), then contents the target stores itself.
    engine::Application::SetDataRoot(scratch / "files");
    // The key has the eight bytes DES takes and must be set before the loop below writes with a
    // cipher.
    zt::DESCryptoHelper::SetKeyValue("k3y-8byt");
    const std::string content = "<root a=\"1\">caf\xC3\xA9 42</root>";
    const std::string stored = engine::Application::persistentDataPath() + "/stored.dat";
    // Four zip values with two ciphers give eight seeds, named file-00 to file-32. They all go
    // through one path, so each is read back before the next write replaces it.
    for (int zip = 0; zip < 4; ++zip)
        for (int cipher : {0, 2}) {
            // A failed write has to stop the tool; otherwise the bytes of the previous round would
            // be stored under this seed's name.
            if (zt::FileAccessManager::WriteFileAllPath(stored, content, zip, cipher) != zt::FileAccessManager::Success)
                throw std::runtime_error("cannot store a file seed");
            const Bytes head{static_cast<std::uint8_t>(zip), static_cast<std::uint8_t>(cipher), 0};
            Seed("FileAccessFuzz", "file-" + std::to_string(zip) + std::to_string(cipher), Cat(head, FileBytes(stored)));
        }
    for (int cipher = 0; cipher < 3; ++cipher) {
        // The same number fills the first two bytes, so the three seeds pair zip 0, 1 and 2 with
        // the cipher of that number. The third byte is 1 here and 0 for the stored files above.
        const Bytes head{static_cast<std::uint8_t>(cipher), static_cast<std::uint8_t>(cipher), 1, 1, 9, 0, 0x40};
        Seed("FileAccessFuzz", "content-" + std::to_string(cipher), Cat(head, Bytes(content.begin(), content.end())));
    }

    // The name goes in behind a single byte with its length, here 19, so it has to stay shorter
    // than 256 characters.
    const std::string name = "$${{GetSceneName(1)";
    Seed("StringTemplateFuzz", "role-name",
         std::string(1, static_cast<char>(name.size())) + name +
             "Hi ${$name}, ${pair(id(x), 2)} ${echo(\"a,b\", 2)} ${GetPosition2(1.5, 7, 2.5)} ${ParseValToStr(12345)} "
             "${${id(ech)}o(1)} ${GetGuildBattleCamp(1, ${$name})} ${longs(-9, 18446744073709550000)} ${reals(1.5, 2, true)}");

    zt::testing::GeocodeSpec spec;
    Seed("LocationAnswerFuzz", "answer", zt::testing::GeocodeAnswer(spec));
    // The city code is written as a real number and the country code is negative, two forms a
    // reader expecting plain whole numbers may not count on.
    Seed("LocationAnswerFuzz", "codes",
         R"({"status": 0, "result": {"city_code": 131.0, "pois": [{"a": [1, 2.5]}], "address_component": {"country_code": -2}}})");

    // The fourth line counts the frame lines after it, so it must be changed together with them.
    Seed("CrashRecordFuzz", "signal", "RVCRASH\n11\n1767000000\n2\nframe one\nframe two\n");
    // Has 0 where the record above has its signal, and one line of text after the single counted
    // frame.
    Seed("CrashRecordFuzz", "exception", "RVCRASH\n0\n1767000000\n1\nframe\nledger broke");
    // The calendar's edges, to the second either side: the years 0 and 9999 are held, -1 and 10000 are not.
    Seed("CrashRecordFuzz", "first-second-of-year-0", "RVCRASH\n6\n-62167219200\n0\n");
    // Year 0 begins at -62167219200 seconds, counted from 1970 in UTC, so one second less falls
    // into the year before.
    Seed("CrashRecordFuzz", "last-second-of-year-minus-1", "RVCRASH\n6\n-62167219201\n0\n");
    // This is 23:59:59 on 31 December 9999 in UTC; the next seed adds the one second that needs a
    // fifth digit for the year.
    Seed("CrashRecordFuzz", "last-second-of-year-9999", "RVCRASH\n6\n253402300799\n0\n");
    Seed("CrashRecordFuzz", "first-second-of-year-10000", "RVCRASH\n6\n253402300800\n0\n");

    zt::BlockCellGrid grid;
    grid.rowCount = 3;
    grid.columnCount = 4;
    grid.offsetX = 12;
    grid.offsetZ = 34;
    // There must be one cell for each row and column, here 3 * 4 = 12.
    grid.cells = {0, 1, 2, 8, 0, 0, 4, 1, 8, 0, 0, 0};
    // How (form, window fills), then two fills: layer, state and two or four words.
    const Bytes fills{0, 1, 1, 0, 2, 0, 1, 2, 0, 0, 1, 0};
    // The first byte and the flag given to the grid's writer change together: 0 goes with false
    // and 3 with true.
    Seed("BlockGridFuzz", "plain", Cat(Cat({0}, fills), grid.Bytes(false)));
    Seed("BlockGridFuzz", "offset-window", Cat(Cat({3}, fills), grid.Bytes(true)));

    Seed("HeightmapFuzz", "three", Bytes{3, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0, 0xFF, 0xFF, 0xAA});
}

// An answer of HttpHeaderReaderFuzz's chain, in its encoding
// (fuzz/HttpAnswerChain.h).
struct HttpAnswerSeed {
    using enum chain::StatusIndex;
    using enum chain::Label;
    using enum chain::Ending;
    using enum chain::Framing;
    using enum chain::Connection;
    using enum chain::Location;
    using enum chain::BlankValue;
    using enum chain::Target;
    using enum chain::Extra;
    using enum chain::Position;
    using enum chain::InterimCode;
    using enum chain::InterimExtra;
    using enum chain::Trailer;

    // The defaults describe a plain 200 answer with 40 body bytes, a matching length and a closed
    // connection, so a seed below names just what sets it apart.
    chain::StatusIndex status = S200;
    chain::Label label = Http11;
    chain::Ending ending = Crlf;
    chain::Framing framing = Length;
    std::uint8_t delta = 0;
    // Body bytes: length * {1, 7, 61, 257}[scale].
    std::uint8_t length = 40;
    std::uint8_t scale = 0;
    // Pieces of 1 + (chunk & 63) times {1, 16, 256, 1024}[chunk >> 6]; style: upper case, extension, zeros.
    std::uint8_t chunk = 9;
    // With the default chunk of 9 a piece is 10 bytes, so a chunked body of 40 bytes goes out in
    // four. A style of 7 turns on all three variations at once.
    std::uint8_t chunkStyle = 0;
    chain::Connection connection = Close;
    chain::Location location = NoLocation;
    // A raw byte, because its meaning follows the location field: normally it names an answer of
    // the chain, while for a blank location it picks the kind of blank value.
    std::uint8_t target = Next;
    std::vector<std::pair<chain::Extra, chain::Position>> extras;
    std::vector<std::pair<chain::InterimCode, chain::InterimExtra>> interims;
    std::vector<chain::Trailer> trailers;

    // Writes twelve fixed bytes and then three lists, each behind its count, so a default answer
    // takes 15 bytes. The order is the format itself. A fourth list entry would be counted as 0
    // and its bytes taken for the fields that follow, hence the exception.
    Bytes Encode() const {
        // The target reads each count as b % 4.
        if (extras.size() > 3 || interims.size() > 3 || trailers.size() > 3)
            throw std::runtime_error("an answer seed of more than three extras, interims or trailers");
        Bytes out = {status, label, ending, framing, delta, length,
                     scale, chunk, chunkStyle, connection, location, target};
        out.push_back(static_cast<std::uint8_t>(extras.size()));
        for (const auto& [kind, at] : extras) out.insert(out.end(), {kind, at});
        out.push_back(static_cast<std::uint8_t>(interims.size()));
        for (const auto& [code, extra] : interims) out.insert(out.end(), {code, extra});
        out.push_back(static_cast<std::uint8_t>(trailers.size()));
        out.insert(out.end(), trailers.begin(), trailers.end());
        return out;
    }
};

Bytes HttpChain(const std::vector<HttpAnswerSeed>& answers) {
    // The first byte is the number of answers less one, so a single answer gives 0. An empty chain
    // must not be passed, as its count would wrap to 255.
    Bytes out = {static_cast<std::uint8_t>(answers.size() - 1)};
    for (const HttpAnswerSeed& answer : answers) out = Cat(out, answer.Encode());
    return out;
}

// Chains of answers as real servers send them and as the odd ones do, among
// them the kinds of the raw-answer table the readers' tests go through.
void HttpAnswerSeeds() {
    using A = HttpAnswerSeed;
    auto seed = [](const std::string& name, const std::vector<A>& chain) {
        Seed("HttpHeaderReaderFuzz", name, HttpChain(chain));
    };
    // The base for the seeds below, which copy it or a variant and change a few fields. A change
    // here therefore reaches many seeds.
    A redirect;
    redirect.status = A::S302;
    redirect.location = A::Relative;
    // Without a Connection header the connection stays open, so the next answer follows directly
    // on the end of this one, trailers included.
    A keptOpen = redirect;
    keptOpen.connection = A::NoConnection;
    keptOpen.framing = A::Chunked;
    keptOpen.length = 20;
    A ok;
    A missing;
    missing.status = A::S404;
    missing.length = 9;

    A toMissing = keptOpen;
    // The trailer resembles a status line and lies just before the real 404, so a reader looking
    // for the last status must not stop at it.
    toMissing.trailers = {A::CheckStatus};
    seed("kept-open-302-to-404-trailer-like-a-status", {toMissing, missing});
    A lengthTrailer = keptOpen;
    lengthTrailer.trailers = {A::CheckOne, A::TrailerLength};
    seed("kept-open-302-trailers-say-a-length", {lengthTrailer, ok});
    A named = keptOpen;
    named.trailers = {A::StatusNamed, A::StatusLine};
    seed("kept-open-302-trailers-named-like-status-lines", {named, ok});
    A lengthBody = redirect;
    lengthBody.connection = A::NoConnection;
    lengthBody.length = 5;
    seed("kept-open-302-body-of-a-length", {lengthBody, ok});

    A switching = ok;
    switching.interims = {{A::I101, A::NoInterimExtra}};
    // Makes the body 40 * 257 = 10280 bytes.
    switching.scale = 3;
    seed("101-then-200", {switching});
    A lower = missing;
    lower.label = A::LowerCase;
    seed("lower-case-404", {lower});
    A lowerRedirect = redirect;
    lowerRedirect.label = A::LowerCase;
    lowerRedirect.length = 8;
    seed("lower-case-302", {lowerRedirect, ok});
    A verticalTab = redirect;
    // A blank location makes the target byte below select the blank value instead of an answer.
    // The body is 200 * 257 = 51400 bytes long.
    verticalTab.location = A::Blank;
    verticalTab.target = A::VerticalTab;
    verticalTab.length = 200;
    verticalTab.scale = 3;
    seed("302-location-vertical-tab-large-body", {verticalTab});
    A empty = verticalTab;
    empty.target = A::Empty;
    seed("302-location-empty-large-body", {empty});
    A crAfterLocation = redirect;
    crAfterLocation.length = 0;
    // The line comes between Location and the length header, where it can disturb how the length
    // is read. The body is empty, so the next answer starts right after the headers.
    crAfterLocation.extras = {{A::CrFirst, A::AfterLocation}};
    seed("302-location-then-cr-line-then-length", {crAfterLocation, ok});
    A crAfterLength = ok;
    // Both lines go to the same place and keep their order in the list, so the ordinary line
    // follows the one starting with a carriage return.
    crAfterLength.extras = {{A::CrFirst, A::AfterFraming}, {A::After, A::AfterFraming}};
    seed("length-then-cr-line-then-more", {crAfterLength});
    A interims = ok;
    interims.interims = {{A::I100, A::NoInterimExtra}, {A::I103, A::LinkLine}};
    seed("100-and-103-before-200", {interims});
    A http2 = ok;
    http2.label = A::Http2;
    // No length is announced, so the end of the body is marked by the close that the default
    // connection field asks for.
    http2.framing = A::ByClose;
    seed("http2-label-no-length", {http2});

    A disagree = ok;
    disagree.framing = A::LengthsDisagree;
    disagree.delta = 9;
    seed("two-lengths-disagree", {disagree});
    A disagreeLf = disagree;
    disagreeLf.ending = A::Lf;
    seed("lf-two-lengths-disagree", {disagreeLf});
    A twice = ok;
    twice.framing = A::LengthTwice;
    seed("same-length-twice", {twice});
    A list = ok;
    list.framing = A::LengthList;
    seed("length-list-of-one-value", {list});
    A foldedChunked = ok;
    foldedChunked.framing = A::FoldedChunked;
    seed("transfer-encoding-folded-onto-chunked", {foldedChunked});
    A foldedLength = ok;
    foldedLength.framing = A::FoldedLength;
    seed("content-length-folded", {foldedLength});
    A secondLine = ok;
    secondLine.framing = A::ChunkedOnSecondLine;
    seed("chunked-named-on-a-second-line", {secondLine});
    A both = ok;
    both.framing = A::ChunkedAndLength;
    seed("chunked-and-a-length", {both});
    A crCrLf = ok;
    crCrLf.ending = A::CrCrLfBlank;
    seed("block-ended-by-cr-cr-lf", {crCrLf});
    A http10 = ok;
    http10.label = A::Http10;
    http10.framing = A::ByClose;
    seed("http10-ended-by-the-close", {http10});
    A notModified = redirect;
    notModified.status = A::S304;
    seed("followed-304", {notModified, ok});
    A spacedLocation = redirect;
    spacedLocation.location = A::SpaceBeforeColon;
    seed("302-space-before-colon-of-location", {spacedLocation, ok});
    A folded = ok;
    // A folded line continues the line before it. The two entries share a position and must stay
    // in this order, or the fold would attach to another header.
    folded.extras = {{A::After, A::AfterConnection}, {A::SpaceFolded, A::AfterConnection}};
    seed("a-folded-line-of-another-header", {folded});
    A withBody = ok;
    withBody.interims = {{A::I100, A::BodyByte}};
    seed("interim-with-a-body", {withBody});
    // libcurl fails the transfer on a line without a colon; the reader refuses nothing for it.
    A noColon = ok;
    noColon.extras = {{A::NoColon, A::AfterStatus}, {A::StatusLike, A::AfterFraming}};
    seed("header-lines-without-a-colon", {noColon});
    A loop = redirect;
    // The location leads back to the first answer, which here is the redirect itself, so following
    // it never reaches a final answer.
    loop.target = A::First;
    loop.length = 0;
    seed("redirect-loop", {loop});

    // Plain chains: each ends with its final answer's status and body.
    A movedLf = keptOpen;
    movedLf.status = A::S301;
    movedLf.ending = A::Lf;
    movedLf.trailers = {A::StatusNamed};
    A temporary = redirect;
    temporary.status = A::S307;
    temporary.location = A::Absolute;
    temporary.interims = {{A::I100, A::InterimLocation}};
    A permanent = keptOpen;
    permanent.status = A::S308;
    permanent.ending = A::Mixed;
    permanent.chunkStyle = 7;
    permanent.location = A::LowerName;
    A last = ok;
    last.framing = A::Chunked;
    last.length = 150;
    last.scale = 2;
    // The top two bits are 2 and the rest is 3, so a piece is (1 + 3) * 256 = 1024 bytes. The body
    // of 150 * 61 = 9150 bytes then takes eight full pieces and one of 958.
    last.chunk = 0x80 | 3;
    last.trailers = {A::CheckStatus, A::StatusNamed};
    last.extras = {{A::VtFirst, A::AfterStatus}, {A::FfFirst, A::AfterFraming}, {A::SpacedName, A::AfterConnection}};
    seed("plain-chain-of-redirects", {movedLf, temporary, permanent, last});
    A partial = ok;
    partial.status = A::S206;
    partial.framing = A::Shorter;
    partial.delta = 4;
    partial.label = A::NoReason;
    seed("plain-206-shorter-length", {partial});
    A odd = missing;
    odd.status = A::S999;
    odd.extras = {{A::SpacedName, A::AfterStatus}};
    seed("plain-999", {odd});
    A noContent = ok;
    noContent.status = A::S204;
    // A 204 has no body by the rules of HTTP, yet this one announces chunked framing, so a reader
    // must go by the status and not wait for chunks.
    noContent.framing = A::Chunked;
    seed("plain-204-chunked", {noContent});

    // One literal answer, the encoding's other way.
    const std::string literal = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello";
    // The zero says one answer, and 15 stands where an encoded answer has its status. Then come
    // the text's length in two bytes, here 62, and the text itself.
    Seed("HttpHeaderReaderFuzz", "literal-200",
         Cat(Cat({0, 15}, Le16(static_cast<std::uint16_t>(literal.size()))), Bytes(literal.begin(), literal.end())));
}

// One seed per server message the game binds, a record of the type it is
// bound to with every field set. Ids and counts of 1 pass the handlers'
// range checks, so the mutations start from a message a handler takes in.
void ServerMessageSeeds() {
    // The handlers are registered in process-wide state. The reset before starts from a clean
    // registry, and the one at the end takes the bindings away again.
    zt::testing::ResetProcessState();
    zt::NetHandlerRegister::RegisterAllHandler();
    // The bodies come from the registered bindings, so registration has to come first; a newly
    // bound message gets its seed without a change here.
    for (const auto& [id, body] : zt::testing::BoundServerMessageBodies())
        Seed("ServerMessageFuzz", "message-" + std::to_string(id),
             Cat(Le16(static_cast<std::uint16_t>(id)), Bytes(body.begin(), body.end())));
    zt::testing::ResetProcessState();
}

}  // namespace

// Returns 2 for wrong arguments, 1 when a seed could not be made and 0 on success.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zt_fuzz_seeds <folder>\n");
        return 2;
    }
    root = argv[1];
    engine::Debug::SetConsoleLevel(engine::LogType::Error);
    // The working files stay inside the output folder and are removed once all the writers are
    // done.
    const fs::path scratch = root / ".scratch";
    try {
        RecordSeeds();
        ConfigSeeds(scratch);
        StreamSeeds();
        BundleSeeds();
        TextSeeds(scratch);
        ReaderSeeds(scratch);
        HttpAnswerSeeds();
        ServerMessageSeeds();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zt_fuzz_seeds: %s\n", error.what());
        return 1;
    }
    fs::remove_all(scratch);
    return 0;
}
