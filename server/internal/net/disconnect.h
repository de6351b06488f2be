#pragma once

#include <boost/asio/error.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/system/error_code.hpp>

namespace tolvane::detail {

// True when a read failed because the client stopped sending, went away or was too slow (the
// stream's timeouts), as opposed to sending bytes that break the framing.
inline bool is_disconnect(const boost::system::error_code& ec) {
  namespace http = boost::beast::http;
  return ec && (ec == http::error::partial_message || ec == http::error::end_of_stream ||
                ec == boost::asio::error::eof || ec == boost::beast::error::timeout ||
                ec.category() == boost::system::system_category());
}

}  // namespace tolvane::detail
