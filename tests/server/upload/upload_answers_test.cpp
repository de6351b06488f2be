// What the upload route answers for each way an upload can end: the status, and the body a
// phone reads the held bytes from.
#include "server/internal/upload/upload_answers.h"

#include <gtest/gtest.h>

#include <string>

namespace tolvane::test {
namespace {

using detail::answer_for;
using detail::UploadAnswer;
using detail::UploadOutcome;
using Kind = UploadOutcome::Kind;
using Form = UploadAnswer::Form;
namespace http = boost::beast::http;

// Each row goes through answer_for by itself, with no server or folder behind it. The loop checks
// just the kinds listed, so a new kind needs its own row.
TEST(UploadAnswers, EveryOutcomeHasItsStatusAndBody) {
  struct Case {
    UploadOutcome outcome;
    Form form;
    http::status status;
    // Compared as exact text, so key order and spacing count. It is empty in every row whose form
    // isn't Held.
    std::string body;
  };
  // WrongOffset and AlreadySaved both answer 409 with the held count, so the body tells them
  // apart: 7 held gives {"held":7}, while a finished upload adds "done" and the saved name.
  const Case cases[] = {
      {{Kind::Saved}, Form::Ok, http::status::ok, ""},
      {{Kind::MoreToCome, 1048576}, Form::Held, http::status::accepted, R"({"held":1048576})"},
      {{Kind::WrongOffset, 7}, Form::Held, http::status::conflict, R"({"held":7})"},
      {{Kind::AlreadySaved, 12, "photo_1.jpg"},
       Form::Held,
       http::status::conflict,
       R"({"done":true,"held":12,"name":"photo_1.jpg"})"},
      {{Kind::NothingSaved}, Form::Error, http::status::bad_request, ""},
      {{Kind::BadForm}, Form::Error, http::status::bad_request, ""},
      {{Kind::BadPart}, Form::Error, http::status::bad_request, ""},
      {{Kind::WrongSize}, Form::Error, http::status::bad_request, ""},
      {{Kind::BodyMalformed}, Form::Error, http::status::bad_request, ""},
      {{Kind::PartialsFull}, Form::Error, http::status::service_unavailable, ""},
      {{Kind::NoRoom}, Form::Error, http::status::insufficient_storage, ""},
      {{Kind::ReserveReached}, Form::Error, http::status::insufficient_storage, ""},
      {{Kind::BodyTooLarge}, Form::Error, http::status::payload_too_large, ""},
      {{Kind::BodyBroken}, Form::None, http::status::unknown, ""},
  };
  for (const Case& c : cases) {
    // Names the failing row by its kind's number. The EXPECT checks below don't stop the loop, so
    // one run shows every row that differs.
    SCOPED_TRACE(static_cast<int>(c.outcome.kind));
    const UploadAnswer answer = answer_for(c.outcome);
    EXPECT_EQ(answer.form, c.form);
    EXPECT_EQ(answer.status, c.status);
    EXPECT_EQ(answer.body, c.body);
  }
}

}  // namespace
}  // namespace tolvane::test
