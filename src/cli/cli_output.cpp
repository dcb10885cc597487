/*
 * Sends command messages and read or write errors to stderr, and holds the stream for usage texts,
 * which stays stderr until SetUsageStream sets another.
 */
#include "cli/cli_output.h"

#include <QString>

#include "messages/messages.h"

namespace corvane {

namespace {
std::FILE* usageStream = nullptr;
}  // namespace

std::FILE* UsageStream() { return usageStream != nullptr ? usageStream : stderr; }
void SetUsageStream(std::FILE* stream) { usageStream = stream; }

// Messages separate lines with CR; a terminal wants LF.
void PrintIoError(const IoError& error) {
  QString text = IoErrorMessage(error);
  text.replace(QChar(u'\r'), QChar(u'\n'));
  const QByteArray bytes = text.toUtf8();
  std::fprintf(stderr, "%s\n", bytes.constData());
}

void PrintCommandMessage(std::string_view command, const std::string& message) {
  // %.* prints the view by its length because a string_view need not end with a null character.
  std::fprintf(stderr, "corvane-cli %.*s: %s\n", static_cast<int>(command.size()), command.data(), message.c_str());
}

int Fail(std::string_view command, const std::string& message, int status) {
  PrintCommandMessage(command, message);
  return status;
}

}  // namespace corvane
