#pragma once
// The wait cursor over the whole application for the lifetime of a scope:
// long file work shows it and gives it back however the scope ends.

#include <QApplication>

namespace corvane {

class TBusyCursor {
 public:
  TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
  TBusyCursor(const TBusyCursor&) = delete;
  TBusyCursor& operator=(const TBusyCursor&) = delete;
};

}  // namespace corvane
