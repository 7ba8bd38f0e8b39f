/*
 * Copies a game's output pipes into one capped file, with the token blanked out and the text made
 * valid UTF-8. copy_output gives each pipe a detached thread that runs copy_from, and the threads
 * share one log, which lives until the last of them lets go. A thread assembles lines in a buffer
 * of its own and redacts them there; the mutex covers only the write, so lines from different
 * pipes do not mix unless one is long enough to go out in pieces.
 */
#include "installer/launch/game_log.hpp"

#include <fcntl.h>

#include <algorithm>
#include <array>
#include <tuple>

#include "support/text.hpp"
#include "support/thread.hpp"
#include "support/units.hpp"

namespace corvela::installer {
namespace {

constexpr std::uint64_t LOG_LIMIT = 8 * MIB;
/// A longer line is passed on in pieces.
constexpr std::size_t LINE_LIMIT = MIB;
constexpr std::size_t READ_SIZE = 8 * KIB;

/// Moves a cut back to the start of the UTF-8 sequence that it would split.
std::size_t character_start(std::string_view bytes, std::size_t cut) {
    const auto is_continuation = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; };
    // A UTF-8 character has at most three continuation bytes. With none but those in reach the
    // text is no valid UTF-8, and the cut stays where it was.
    for (std::size_t back = 0; back <= 3 && back <= cut; ++back)
        if (!is_continuation(bytes[cut - back])) return cut - back;
    return cut;
}

}  // namespace

Result<std::shared_ptr<GameLog>> GameLog::create(const Path& path, std::string access_token) {
    // O_EXCL refuses a file that already exists, and 0600 keeps the log to its owner.
    File file = TRY(File::open(path, O_WRONLY | O_APPEND | O_CREAT | O_EXCL, 0600));
    return std::make_shared<GameLog>(std::move(file), std::move(access_token));
}

GameLog::GameLog(File file, std::string access_token)
    : access_token_{std::move(access_token)}, file_{std::move(file)} {}

void GameLog::copy_from(const File& pipe) {
    std::array<char, READ_SIZE> buffer;
    std::string line;
    // A failed read ends the copy just as an empty one does.
    for (auto piece = pipe.read(buffer); piece && !piece->empty(); piece = pipe.read(buffer)) {
        std::string_view rest = *piece;
        for (auto end = rest.find('\n'); end != std::string_view::npos; end = rest.find('\n')) {
            // Redacts the joined line, so a token split between two reads is still found: "ab" and
            // then "cd\nef" append "abcd\n" and carry "ef" over.
            append(redacted(line.append(rest.substr(0, end + 1))));
            line.clear();
            rest.remove_prefix(end + 1);
        }
        line += rest;
        if (line.size() > LINE_LIMIT) line = append_head(line);
    }
    append(redacted(line));
}

std::string GameLog::redacted(std::string_view text) const {
    return replace_all(text, access_token_, "[redacted]");
}

/// Appends all but the end, which may be the beginning of a token or of a character, and answers that end.
std::string GameLog::append_head(std::string_view unfinished_line) {
    // Whole tokens go first, so that only an unfinished one can be left at the end. With a token
    // of 4 bytes and a text of 10, 6 are written and 4 kept, or 5 and 5 if byte 6 continues a
    // character.
    const std::string text = redacted(unfinished_line);
    const std::size_t cut = character_start(text, text.size() - std::min(text.size(), access_token_.size()));
    append(std::string_view{text}.substr(0, cut));
    return text.substr(cut);
}

void GameLog::append(std::string_view redacted_text) {
    const std::lock_guard lock{mutex_};
    // An unknown size counts as full. The check precedes the write, so the last piece may pass the
    // limit. A failed write is ignored to keep the pipe draining.
    if (file_.size().value_or(LOG_LIMIT) < LOG_LIMIT) std::ignore = file_.write(lossy_utf8(redacted_text));
}

Result<> copy_output(File pipe, std::shared_ptr<GameLog> log) {
    auto thread = TRY(start_thread([pipe = std::move(pipe), log = std::move(log)] { log->copy_from(pipe); }));
    thread.detach();
    return {};
}

}  // namespace corvela::installer
