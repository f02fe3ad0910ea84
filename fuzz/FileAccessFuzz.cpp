// The game's stored data files in every form (BZip2, GZip, ZIP or none,
// over DES, RSA or none), as a damaged or forged download leaves them. The
// first bytes pick the form and how the file is made: the rest is the file
// itself, or a content the writer stores and that is then damaged at a few
// places. A read that fails gives nothing; a read content written again in
// its form reads back the same; a write fails only for a content too long
// for one RSA block, and then leaves the old file; a written content reads
// back as it was written.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/DESCryptoHelper.h"
#include "core/RSACryptoHelper.h"
#include "fuzz/FuzzInput.h"
#include "platform/engine/Application.h"
#include "resources/update/FileAccessManager.h"

namespace {

using Files = zt::FileAccessManager;
using Bytes = Files::Bytes;
// The one form with a bound on its content (a single RSA block); every other
// content is stored in every form.
constexpr int RsaForm = 1;

Bytes ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Keys() {
    if (zt::DESCryptoHelper::get_KeyValue().empty()) zt::DESCryptoHelper::SetKeyValue("k3y-8byt");
    // Made once a process (and after a reset): seeds cannot carry this
    // process's key, which is why the content form exists.
    if (zt::RSACryptoHelper::get_PrivateKey().empty() && zt::RSACryptoHelper::GenerateKey() != zt::RSACryptoHelper::Success)
        std::abort();
}

// A content read in its form, written again and read once more.
void CheckRewrite(const std::filesystem::path& folder, const Bytes& content, int zip, int cipher) {
    const std::string again = (folder / "again.dat").string();
    zt::fuzz::WriteFile(again, Bytes{'o', 'l', 'd'});
    if (Files::WriteFileContentAllPath(again, content, zip, cipher) != Files::Success) {
        ZT_FUZZ_CHECK(cipher == RsaForm && ReadAll(again) == (Bytes{'o', 'l', 'd'}));
        return;
    }
    Bytes read{1};
    ZT_FUZZ_CHECK(Files::ReadFileByteAllPath(again, read, zip, cipher) == Files::Success);
    ZT_FUZZ_CHECK(read == content);
}

}  // namespace

ZT_FUZZ_TARGET(FileAccessFuzz) {
    (void)zt::fuzz::ScratchFolder();
    const std::filesystem::path folder = std::filesystem::path(engine::Application::persistentDataPath()) / "stored";
    Keys();
    zt::fuzz::FuzzInput in(input);
    const int zip = in.Byte() % 4;
    const int cipher = in.Byte() % 3;
    const bool fromContent = in.Bool();
    const std::string path = (folder / "file.dat").string();

    if (fromContent) {
        std::vector<std::pair<std::uint16_t, std::uint8_t>> damage(in.Byte() % 4);
        for (auto& [at, value] : damage) at = in.Value<std::uint16_t>(), value = in.Byte();
        const Bytes content = in.Rest();
        zt::fuzz::WriteFile(path, Bytes{'o', 'l', 'd'});
        if (Files::WriteFileContentAllPath(path, content, zip, cipher) != Files::Success) {
            ZT_FUZZ_CHECK(cipher == RsaForm && ReadAll(path) == (Bytes{'o', 'l', 'd'}));
            return;
        }
        Bytes read{1};
        ZT_FUZZ_CHECK(Files::ReadFileByteAllPath(path, read, zip, cipher) == Files::Success);
        ZT_FUZZ_CHECK(read == content);
        if (damage.empty()) return;
        Bytes stored = ReadAll(path);
        if (stored.empty()) return;
        for (const auto& [at, value] : damage) stored[at % stored.size()] ^= value;
        zt::fuzz::WriteFile(path, stored);
    } else {
        zt::fuzz::WriteFile(path, in.Rest());
    }

    Bytes bytes{1};
    const int status = Files::ReadFileByteAllPath(path, bytes, zip, cipher);
    if (status != Files::Success) {
        ZT_FUZZ_CHECK(bytes.empty());
        return;
    }
    std::string text = "stale";
    const int textStatus = Files::ReadFileAllPath(path, text, zip, cipher, zt::TextEncoding::Utf8);
    if (textStatus == Files::Success)
        ZT_FUZZ_CHECK(Files::Encode(text, zt::TextEncoding::Utf8) == bytes);
    else
        ZT_FUZZ_CHECK(textStatus == Files::DecodeFailed && text.empty());
    CheckRewrite(folder, bytes, zip, cipher);
}
