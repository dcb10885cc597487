/*
 * The dialog lets the user view and edit a project's title, author, company and comment, which the
 * project holds as CP1252 bytes. The constructor converts each value to a QString for the editors,
 * and Info() reads the editors back and encodes them as CP1252 again. The three line edits are
 * capped at 100 characters and the comment at 1900. The comment is stored with CRLF line breaks
 * but edited with LF.
 */
#include "app/project_info_window.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <unordered_map>

#include "app/app_folders.h"
#include "app/help_window.h"
#include "io/cp1252.h"

namespace corvane {

namespace {
constexpr int kFieldLength = 100;
constexpr int kCommentLength = 1900;

// Built once, on first use, by inverting Cp1252ToUnicode over all 256 bytes. If two bytes decode
// to the same code point, emplace keeps the first one, which is the lower byte.
const std::unordered_map<char32_t, unsigned char>& UnicodeToCp1252() {
  static const std::unordered_map<char32_t, unsigned char> table = [] {
    std::unordered_map<char32_t, unsigned char> t;
    for (int b = 0; b < 256; ++b) t.emplace(Cp1252ToUnicode(static_cast<unsigned char>(b)), static_cast<unsigned char>(b));
    return t;
  }();
  return table;
}

// Keeps a plain text edit at most `limit` characters long.
void LimitLength(QPlainTextEdit* edit, int limit) {
  // The lambda's context object is the edit itself, so the connection is removed when the edit is
  // destroyed. setPlainText emits textChanged again, but the shortened text is then within the
  // limit and the handler returns. The cursor is moved to the end because setPlainText leaves it
  // at the start.
  QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, limit] {
    const QString text = edit->toPlainText();
    if (text.size() <= limit) return;
    edit->setPlainText(text.left(limit));
    edit->moveCursor(QTextCursor::End);
  });
}
}  // namespace

// Works per UCS-4 code point rather than per UTF-16 unit, so a character with no CP1252 byte, even
// one stored as a surrogate pair, becomes a single '?'.
std::string ToCp1252(const QString& text) {
  std::string out;
  for (const char32_t c : text.toUcs4()) {
    const auto it = UnicodeToCp1252().find(c);
    out += it == UnicodeToCp1252().end() ? '?' : static_cast<char>(it->second);
  }
  return out;
}

QString FromCp1252Text(const std::string& bytes) { return QString::fromStdString(Cp1252ToUtf8(bytes)); }

ProjectInfoWindow::ProjectInfoWindow(const ProjectInfo& info, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Project info"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, true);
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  title_ = new QLineEdit(FromCp1252Text(info.Title), this);
  author_ = new QLineEdit(FromCp1252Text(info.Author), this);
  company_ = new QLineEdit(FromCp1252Text(info.Company), this);
  for (QLineEdit* field : {title_, author_, company_}) field->setMaxLength(kFieldLength);
  comment_ = new QPlainTextEdit(this);
  QString comment = FromCp1252Text(info.Comment);
  // The comment is truncated here, before LimitLength is connected, because the length hook does
  // not yet exist to do it.
  comment.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  comment_->setPlainText(comment.left(kCommentLength));
  comment_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  LimitLength(comment_, kCommentLength);
  form->addRow(tr("Title:"), title_);
  form->addRow(tr("Author:"), author_);
  form->addRow(tr("Company:"), company_);
  form->addRow(tr("Comment:"), comment_);
  layout->addLayout(form);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  AddHelpButton(buttons, this, kHelpProjectInfo);
  layout->addWidget(buttons);
  resize(420, 360);
}

ProjectInfo ProjectInfoWindow::Info() const {
  ProjectInfo info;
  info.Title = ToCp1252(title_->text());
  info.Author = ToCp1252(author_->text());
  info.Company = ToCp1252(company_->text());
  QString comment = comment_->toPlainText().left(kCommentLength);
  // The 1900 limit counts LF characters, so the stored bytes can be longer. For example, 1900
  // characters with 10 line breaks become 1910 bytes.
  comment.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  info.Comment = ToCp1252(comment);
  return info;
}

}  // namespace corvane
