#pragma once

#include <QByteArray>
#include <cstdint>

namespace tolvane::test {

struct HttpReply {
  int status = 0;   // 0 when no reply came
  QByteArray body;  // everything after the header
};

// Sends request to 127.0.0.1:port and reads until the server closes (10 s at most).
HttpReply http_exchange(std::uint16_t port, const QByteArray& request);

// POST /upload with one multipart part "file" named file_name.
HttpReply post_file(std::uint16_t port, const QByteArray& file_name, const QByteArray& content);

// GET path.
HttpReply http_get(std::uint16_t port, const QByteArray& path);

}  // namespace tolvane::test
