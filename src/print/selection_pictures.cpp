/*
 * Makes the clipboard pictures of the selection. MetafilePage checks the page size and
 * BuildMetafile gives the metafile bytes. PaintMetafilePage then draws the same page again, into
 * an SVG generator and into a transparent image stored as PNG. The first failure writes Error and
 * returns, keeping whatever was already filled in.
 */
#include "print/selection_pictures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "print/metafile_export.h"

namespace corvane {

TSelectionPictures BuildSelectionPictures(TPlatine& board, double zoom, const TFarbschema& scheme,
                                          const TRenderSettings& settings) {
  TSelectionPictures out;
  const TMetafilePage page = MetafilePage(board, true, zoom);
  if (!page.ok()) {
    out.Error = page.Error;
    return out;
  }
  TMetafile emf = BuildMetafile(board, true, zoom, scheme, settings);
  if (!emf.ok()) {
    out.Error = emf.Error;
    return out;
  }
  out.Emf = std::move(emf.Bytes);

  QBuffer svg(&out.Svg);
  QSvgGenerator generator;
  generator.setOutputDevice(&svg);
  generator.setSize(page.Pixels);
  generator.setViewBox(QRect(QPoint(0, 0), page.Pixels));
  generator.setTitle(QStringLiteral("Corvane"));
  {
    QPainter painter;
    if (!painter.begin(&generator)) {
      out.Error = "the SVG drawing could not be started";
      return out;
    }
    PaintMetafilePage(painter, board, true, page, scheme, settings);
  }

  QImage image(page.Pixels, QImage::Format_ARGB32_Premultiplied);
  if (image.isNull()) {
    out.Error = "not enough memory for the bitmap of the selection";
    return out;
  }
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    PaintMetafilePage(painter, board, true, page, scheme, settings);
  }
  QBuffer png(&out.Png);
  png.open(QIODevice::WriteOnly);
  // A failed PNG store keeps the metafile and SVG bytes but still marks the result as failed.
  if (!image.save(&png, "PNG")) out.Error = "the bitmap of the selection could not be stored";
  return out;
}

}  // namespace corvane
