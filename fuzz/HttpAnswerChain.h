#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

// The encoding of HttpHeaderReaderFuzz's input, shared with the seed writer
// (FuzzSeeds.cpp), so a seed names the tables' entries the target reads.
// Each byte of an answer's field is an index into the table or enumeration
// of its name; see the target for the order of the fields.
namespace zt::fuzz::chain {

// Indices into Statuses; the status byte's value after them is a literal answer.
enum StatusIndex : std::uint8_t {
    S200, S404, S302, S301, S303, S307, S308, S300, S500, S204, S304, S206, S999, S101, S103
};
// Indices into Blanks, the values of a Blank Location (read from the target byte).
enum BlankValue : std::uint8_t { Empty, Spaces, VerticalTab, FormFeed, TabOnly, SpacedVerticalTab };
// Where a followed Location leads (the target byte): the next answer, the one
// after it, the first, itself.
enum Target : std::uint8_t { Next, AfterNext, First, Itself };
// Indices into InterimCodes.
enum InterimCode : std::uint8_t { I100, I102, I103, I150, I199, I101 };
// Indices into Trailers.
enum Trailer : std::uint8_t {
    CheckStatus,
    CheckOne,
    TrailerLength,
    StatusNamed,
    StatusLine,
    ChunkedTrailer,
    LocationTrailer,
    NoteTrailer
};

inline constexpr int Statuses[] = {200, 404, 302, 301, 303, 307, 308, 300, 500, 204, 304, 206, 999, 101, 103};
inline constexpr std::uint8_t LiteralAnswer = 15;
inline constexpr std::size_t BodyScales[] = {1, 7, 61, 257};
inline constexpr std::size_t PieceScales[] = {1, 16, 256, 1024};

enum Label : std::uint8_t {
    Http11, Http10, NoReason, LowerCase, Http2, MixedCase, LeadingSpace, FourDigits, LabelKinds
};
// Mixed: CRLF and LF in turn; CrCrLfBlank: the block ends in CR CR LF;
// BareCr: header lines end in a CR alone, which libcurl reads as one line.
enum Ending : std::uint8_t { Crlf, Lf, Mixed, CrCrLfBlank, BareCr, EndingKinds };
enum Framing : std::uint8_t {
    Length,
    Chunked,
    Longer,
    Shorter,
    ByClose,
    LengthTwice,
    LengthsDisagree,
    LengthList,
    ChunkedAndLength,
    FoldedChunked,
    FoldedLength,
    ChunkedTwice,
    ChunkedOnSecondLine,
    GzipChunked,
    LowerChunked,
    SpacedLength,
    FramingKinds
};
enum Connection : std::uint8_t { NoConnection, Close, CloseOtherCase, KeepAlive, ConnectionKinds };
enum Location : std::uint8_t {
    NoLocation,
    Relative,
    LowerName,
    NoSpace,
    Blank,
    SpaceBeforeColon,
    TwoLocations,
    FoldedLocation,
    NulFirst,
    Absolute,
    TrailingSpace,
    ContentLocation,
    LocationKinds
};
inline constexpr const char* Blanks[] = {"", " ", "\v", "\f", "\t", " \v "};
enum Extra : std::uint8_t {
    After,
    CrFirst,
    VtFirst,
    FfFirst,
    SpaceFolded,
    TabFolded,
    NoColon,
    SpacedName,
    CrAlone,
    StatusLike,
    SpacedETag,
    KeepAliveLine,
    ExtraKinds
};
inline constexpr const char* ExtraLines[] = {"X-After: 1", "\rX-Odd: y", "\vX-Odd: y",       "\fX-Odd: y",
                                             " folded",    "\tfolded",    "garbage",          "X-Note : 1",
                                             "\r",         "HTTP/1.1 200 OK", "ETag : \"a\"", "Connection: keep-alive"};
enum Position : std::uint8_t { AfterStatus, AfterLocation, AfterFraming, AfterConnection, PositionKinds };
inline constexpr int InterimCodes[] = {100, 102, 103, 150, 199, 101};
enum InterimExtra : std::uint8_t { NoInterimExtra, LinkLine, BodyByte, InterimLocation, InterimExtraKinds };
inline constexpr const char* Trailers[] = {"X-Check: 200",
                                    "X-Check: 1",
                                    "Content-Length: 5",
                                    "HTTP/1.1: x",
                                    "HTTP/1.1 500 Internal Server Error",
                                    "Transfer-Encoding: chunked",
                                    "Location: /0",
                                    "X-Note: a"};

static_assert(std::size(Statuses) == LiteralAnswer && S103 + 1 == LiteralAnswer);
static_assert(std::size(Blanks) == SpacedVerticalTab + 1);
static_assert(std::size(InterimCodes) == I101 + 1);
static_assert(std::size(Trailers) == NoteTrailer + 1);
static_assert(std::size(ExtraLines) == ExtraKinds);

}  // namespace zt::fuzz::chain
