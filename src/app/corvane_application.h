#pragma once
// The program's application object. Every mouse click, key, menu command and
// timer reaches the program through notify(): an allocation that fails inside
// one of them ends that event with a message instead of the program. The edit
// transaction that was open puts its board back as the exception passes.

#include <QApplication>

#include <functional>

namespace corvane {

class CorvaneApplication : public QApplication {
 public:
  CorvaneApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;

  // Shows that memory ran out (a message box; tests put in their own).
  using TOutOfMemoryReporter = std::function<void()>;
  static void SetOutOfMemoryReporter(TOutOfMemoryReporter reporter);
};

}  // namespace corvane
