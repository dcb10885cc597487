#include "app/corvane_application.h"

#include <QMessageBox>

#include <new>
#include <stdexcept>
#include <utility>

#include "messages/messages.h"

namespace corvane {

namespace {

CorvaneApplication::TOutOfMemoryReporter& Reporter() {
  static CorvaneApplication::TOutOfMemoryReporter reporter = [] {
    QMessageBox::warning(QApplication::activeWindow(), CaptionCorvane(), OutOfMemoryMessage());
  };
  return reporter;
}

// The message box itself runs events: a second failure meanwhile is not reported again.
bool reporting = false;

void Report() {
  if (reporting) return;
  reporting = true;
  try {
    if (Reporter()) Reporter()();
  } catch (const std::bad_alloc&) {
  }
  reporting = false;
}

}  // namespace

CorvaneApplication::CorvaneApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool CorvaneApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc&) {
    Report();
  } catch (const std::length_error&) {
    // A size beyond what a container can hold: the same shortage by another name.
    Report();
  }
  return false;
}

void CorvaneApplication::SetOutOfMemoryReporter(TOutOfMemoryReporter reporter) { Reporter() = std::move(reporter); }

}  // namespace corvane
