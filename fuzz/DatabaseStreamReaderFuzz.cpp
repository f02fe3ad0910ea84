// The container field reader driven by a program of reads over the rest of
// the input. Buffered and unbuffered readers must read the same values and
// fail at the same read.
#include <string>
#include <vector>

#include "config/ConfigStream.h"
#include "config/DatabaseStreamReader.h"
#include "fuzz/FuzzInput.h"

namespace {

struct Step {
    // Picks the read by its remainder modulo 9; the quotient matters only to RequireItems.
    std::uint8_t op;
    std::uint16_t argument;
};

// One text per read: the value, or the failure.
std::vector<std::string> Run(const zt::ConfigStream& stream, const std::vector<Step>& program, std::size_t bufferSize) {
    zt::DatabaseStreamReader reader(stream, 0, bufferSize);
    // Declared outside the try so that the entries before a failure are kept; the trace's length
    // then shows which step failed.
    std::vector<std::string> trace;
    try {
        for (const Step& step : program) {
            switch (step.op % 9) {
                case 0: trace.push_back(std::to_string(reader.ReadByte())); break;
                case 1: trace.push_back(std::to_string(reader.ReadUShort())); break;
                case 2: trace.push_back(std::to_string(reader.ReadInt())); break;
                case 3: trace.push_back(std::to_string(reader.ReadUInt())); break;
                case 4: trace.push_back(reader.ReadBytes(step.argument)); break;
                case 5: trace.push_back(reader.ReadString16()); break;
                case 6: trace.push_back(reader.ReadString8()); break;
                // The cast makes half of the arguments negative: 0xFFFF becomes -1.
                case 7: reader.Seek(static_cast<std::int16_t>(step.argument)); break;
                // One byte gives both the case and the second argument: op 26 has remainder 8 and
                // passes 1 + 26 / 9 = 3.
                default: reader.RequireItems(step.argument, 1 + step.op / 9, "items"); break;
            }
            // Recorded after every step that succeeds, so Seek and RequireItems, which push no
            // value, are compared too.
            std::string at = "@";
            at += std::to_string(reader.position());
            if (reader.AtEnd()) at += " end";
            trace.push_back(at);
        }
    } catch (const zt::ConfigFormatException&) {
        trace.push_back("format error");
    } catch (const std::exception&) {
        trace.push_back("other error");
    }
    return trace;
}

}  // namespace

ZT_FUZZ_TARGET(DatabaseStreamReaderFuzz) {
    zt::fuzz::FuzzInput in(input);
    std::vector<Step> program(in.Byte() % 32);
    // Braces evaluate left to right, so the op byte is taken before its argument.
    for (Step& step : program) step = {in.Byte(), in.Value<std::uint16_t>()};
    // From 1 to 256, never the 0 of the direct run.
    const std::size_t bufferSize = 1 + in.Byte();
    const zt::MemoryConfigStream stream(in.Rest());

    const auto direct = Run(stream, program, 0);
    ZT_FUZZ_CHECK(Run(stream, program, bufferSize) == direct);
    ZT_FUZZ_CHECK(Run(stream, program, zt::DatabaseStreamReader::IndexBufferSize) == direct);
}
