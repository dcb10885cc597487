// The application object: an event that runs out of memory ends with a
// message, and the program goes on with the next event.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <new>
#include <stdexcept>
#include <vector>

#include "app/corvane_application.h"

namespace corvane {
namespace {

// Throws what it was told to on its next event.
class TFailingReceiver : public QObject {
 public:
  enum class TFailure { None, BadAlloc, LengthError };
  TFailure next = TFailure::None;
  int handled = 0;

  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    const TFailure failure = next;
    next = TFailure::None;
    if (failure == TFailure::BadAlloc) throw std::bad_alloc();
    if (failure == TFailure::LengthError) throw std::length_error("vector::reserve");
    ++handled;
    return true;
  }
};

TEST(CorvaneApplication, AnEventOutOfMemoryIsReportedAndTheNextOneRuns) {
  auto* app = dynamic_cast<CorvaneApplication*>(QCoreApplication::instance());
  ASSERT_NE(app, nullptr) << "the tests run under the program's own application object";
  int reports = 0;
  CorvaneApplication::SetOutOfMemoryReporter([&reports] { ++reports; });
  TFailingReceiver receiver;
  for (const TFailingReceiver::TFailure failure :
       {TFailingReceiver::TFailure::BadAlloc, TFailingReceiver::TFailure::LengthError}) {
    receiver.next = failure;
    QEvent failing(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &failing));
    QEvent next(QEvent::User);
    EXPECT_TRUE(QCoreApplication::sendEvent(&receiver, &next));
  }
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(receiver.handled, 2);
  CorvaneApplication::SetOutOfMemoryReporter({});
}

}  // namespace
}  // namespace corvane
