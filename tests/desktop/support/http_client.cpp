/*
 * A small blocking HTTP client on plain sockets, independent of the program's own networking code.
 * post_file and http_get only build the request bytes; http_exchange sends them over a new
 * connection, collects the raw reply and splits it. Both builders ask for "Connection: close",
 * because the end of the connection is what marks the end of the reply.
 */
#include "http_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tolvane::test {

HttpReply http_exchange(std::uint16_t port, const QByteArray& request) {
  HttpReply reply;
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return reply;
  // Bounds each blocking send or receive, so a silent server ends the loop instead of hanging the
  // test.
  timeval timeout{10, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(port);
  QByteArray raw;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
    qsizetype sent = 0;
    while (sent < request.size()) {
      // send may take only part of the data, hence the offset. MSG_NOSIGNAL turns a closed peer
      // into an error return; otherwise SIGPIPE would kill the test.
      const ssize_t n = ::send(fd, request.constData() + sent,
                               static_cast<std::size_t>(request.size() - sent), MSG_NOSIGNAL);
      // A failed send still goes on to reading, since the server may have answered before it took
      // the whole request.
      if (n <= 0) break;
      sent += n;
    }
    char buf[16384];
    for (;;) {
      const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
      if (n <= 0) break;
      raw.append(buf, n);
    }
  }
  ::close(fd);
  const qsizetype header_end = raw.indexOf("\r\n\r\n");
  if (raw.startsWith("HTTP/1.1 ") && header_end > 0) {
    // "HTTP/1.1 " is 9 characters, so "HTTP/1.1 404 Not Found" gives 404.
    reply.status = raw.mid(9, 3).toInt();
    reply.body = raw.mid(header_end + 4);
  }
  return reply;
}

HttpReply post_file(std::uint16_t port, const QByteArray& file_name, const QByteArray& content) {
  const QByteArray boundary = "----tolvane-test-boundary-7f3a";
  // Delimiter lines are "--" plus the boundary, and the last one ends in "--" too. The content
  // must not contain that delimiter.
  const QByteArray body = "--" + boundary +
                          "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"" +
                          file_name + "\"\r\nContent-Type: application/octet-stream\r\n\r\n" +
                          content + "\r\n--" + boundary + "--\r\n";
  const QByteArray request = "POST /upload HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                             "Content-Type: multipart/form-data; boundary=" +
                             boundary + "\r\nContent-Length: " + QByteArray::number(body.size()) +
                             "\r\n\r\n" + body;
  return http_exchange(port, request);
}

HttpReply http_get(std::uint16_t port, const QByteArray& path) {
  return http_exchange(port, "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
}

}  // namespace tolvane::test
