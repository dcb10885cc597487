// Whole print jobs: the info line, the page on a printer or PDF writer, and
// the PDF file written completely or not at all.

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QFontMetrics>
#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPen>

#include <algorithm>
#include <string_view>

#include "core/units.h"
#include "io/file_bytes.h"
#include "print/print_page.h"

namespace corvane {

std::string PrintInfoText(const std::string& projectFile, const std::string& boardName) {
  return FileNameOnly(projectFile) + " [" + boardName + "]";
}

// The source points to the board's element list instead of copying it, so the board must outlive
// the source and stay unchanged while it is printed.
TPrintSource PrintSourceOf(const TPlatine& board, const TTemplateBitmaps* templates, const std::string& projectFile) {
  TPrintSource s;
  s.Elements = &board.Elemente;
  s.Breite = board.Kopf.Breite;
  s.Hoehe = board.Kopf.Hoehe;
  s.MasseAn = board.Kopf.MasseAn;
  s.TemplateSides = {TemplateSettings(board.Kopf, 1), TemplateSettings(board.Kopf, 2)};
  s.Templates = templates;
  s.InfoText = PrintInfoText(projectFile, board.Name);
  return s;
}

QString PrintDocumentTitle(const std::string& projectFile) {
  return QStringLiteral("Corvane 5.0 - [") + QString::fromStdString(projectFile) + QStringLiteral("]");
}

// The system locale is used, not the application's, so the text depends on the machine's settings.
QString PrintDateTime(const QDateTime& when) {
  const QLocale locale = QLocale::system();
  return locale.toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
         locale.toString(when.time(), QLocale::LongFormat);
}

// The frame height a is a sixtieth of the area's height, so an area under about 30 pixels high, or
// with no width, draws nothing. A 7016-pixel page gives a = 117, pen width 6, font 94 px and
// margin 35. Pen width 0 (a below 10) is Qt's cosmetic one-pixel pen.
void DrawInfoLine(QPainter& painter, const QRect& area, const QString& info, const QString& dateTime) {
  const int a = Rnd(area.height() / 60.0);
  if (a < 1 || area.width() < 1) return;
  const int w = Rnd(0.05 * a);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(Qt::black, w, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  // QRect's right and bottom are inclusive, hence the + 1.
  const QRect box(QPoint(area.left() + w, area.bottom() + 1 - a - w), QPoint(area.right() + 1 - w, area.bottom() + 1 - w));
  painter.drawRect(QRectF(box.left(), box.top(), box.right() - box.left(), box.bottom() - box.top()));
  QFont font("Arial");
  font.setPixelSize(std::max(1, Rnd(0.8 * a)));
  painter.setFont(font);
  const int margin = Rnd(0.3 * a);
  const QRect text = box.adjusted(margin, 0, -margin, 0);
  painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, info);
  painter.drawText(text, Qt::AlignRight | Qt::AlignVCenter, dateTime);
  painter.restore();
}

// fullRect is the sheet and paintRect the printable area, both in millimetres. The device's width
// and height give the printable area in pixels, the space PrintPage and the info line draw in.
TPageGeometry PageGeometryOf(const QPagedPaintDevice& device) {
  TPageGeometry g;
  const QPageLayout layout = device.pageLayout();
  const QRectF full = layout.fullRect(QPageLayout::Millimeter);
  const QRectF paint = layout.paintRect(QPageLayout::Millimeter);
  g.PageWidthMm = full.width();
  g.PageHeightMm = full.height();
  g.PrintableLeftMm = paint.left();
  g.PrintableTopMm = paint.top();
  g.PrintableWidthMm = paint.width();
  g.PrintableHeightMm = paint.height();
  g.DpiX = device.logicalDpiX();
  g.DpiY = device.logicalDpiY();
  g.PrintableWidthPx = device.width();
  g.PrintableHeightPx = device.height();
  return g;
}

// The info line is drawn first, so the board prints over it where they overlap.
void PrintJobPage(QPainter& painter, const TPageGeometry& page, const TPrintSource& source,
                  const TPrintOptions& options, const TPrintSettings& settings, const QString& dateTime) {
  if (options.InfoLine)
    DrawInfoLine(painter, QRect(0, 0, page.PrintableWidthPx, page.PrintableHeightPx),
                 QString::fromStdString(source.InfoText), dateTime);
  PrintPage(painter, PrinterMapping(page.DpiX, page.DpiY, options), source, options, settings);
}

namespace {

// With zero margins the printable area is the whole sheet. PdfPageGeometry and PrintToPdf share
// this setup, so their geometries agree.
void SetUpPdf(QPdfWriter& writer, TPaper paper) {
  writer.setResolution(kPdfResolution);
  const QPageSize size(paper == TPaper::Letter ? QPageSize::Letter : QPageSize::A4);
  writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

}  // namespace

// The writer is never painted on; it only reports its layout, so the buffer is never opened.
TPageGeometry PdfPageGeometry(TPaper paper) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  QPdfWriter writer(&buffer);
  SetUpPdf(writer, paper);
  return PageGeometryOf(writer);
}

IoError PrintToPdf(const std::string& path, const TPrintSource& source, const TPrintOptions& options,
                   const TPrintSettings& settings, TPaper paper, const std::string& projectFile,
                   const QDateTime& when) {
  auto failed = [&](const std::string& reason) {
    IoError e;
    e.Kind = IoErrorKind::CannotWrite;
    e.File = path;
    e.Detail = reason;
    return e;
  };
  // Written into memory first: the file appears only when the page is whole.
  QByteArray bytes;
  {
    // The block destroys the painter, writer and buffer before bytes is read; the PDF is complete
    // only once painter.end() returns.
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly)) return failed("no memory for the page");
    QPdfWriter writer(&buffer);
    SetUpPdf(writer, paper);
    writer.setTitle(PrintDocumentTitle(projectFile));
    writer.setCreator(QStringLiteral("Corvane 5.0"));
    QPainter painter;
    if (!painter.begin(&writer)) return failed("the PDF page cannot be started");
    PrintJobPage(painter, PageGeometryOf(writer), source, options, settings, PrintDateTime(when));
    if (!painter.end()) return failed("the PDF page cannot be finished");
  }
  // A finished page with no bytes still counts as a failure, so no empty file is written.
  if (bytes.isEmpty()) return failed("the PDF page is empty");
  // The result of WriteFileReplacing is returned unchanged.
  return WriteFileReplacing(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace corvane
