// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QUrl>

#include <chrono>
#include <functional>
#include <stdexcept>

class QNetworkAccessManager;

namespace quorla {

/** No answer could be had: no connection, a time limit passed, or the body broke off. */
class NetworkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/** An answer from a server with a status other than 200. The message is "{status} for {address}". */
class HttpError : public std::runtime_error {
public:
    HttpError(int status, const QUrl& address);
    [[nodiscard]] int status() const { return m_status; }

private:
    int m_status;
};

/** How long a request may take; a negative limit means none. */
struct HttpLimits {
    /** Until the status line and headers have arrived. */
    std::chrono::milliseconds untilResponse{-1};
    /** For the whole response, body included. */
    std::chrono::milliseconds whole{-1};
    /** The longest silence once the response has begun: a server that stops sending is given up. */
    std::chrono::milliseconds idle{-1};
    /** The largest body collected in the response; a longer one is cut off. Negative: no limit. */
    qint64 maxBody = -1;
};

struct HttpResponse {
    int status = 0;
    QByteArray body;
    /** The body went on beyond the limit: the server answered, but not with anything to use. */
    bool tooLong = false;
};

/**
 * Called for every piece of a 200 body as it arrives, with the announced length of the whole body
 * (-1 when the server gave none). When set, the body is not collected in the response, and any
 * other status is answered as soon as it arrives, without reading its body.
 */
using PieceHandler = std::function<void(const QByteArray& piece, qint64 announcedLength)>;

/**
 * GET of an address. Any status is an answer; throws NetworkError when none arrives within the
 * limits, the server falls silent for longer than the idle limit, or a 200 body breaks off. A
 * collected body that grows beyond its limit ends the request with `tooLong` set.
 */
QCoro::Task<HttpResponse> httpGet(QNetworkAccessManager& client, QUrl address, HttpLimits limits,
                                  PieceHandler onPiece = {});

/** True when the bytes are well-formed UTF-8. */
[[nodiscard]] bool isStrictUtf8(const QByteArray& bytes);

} // namespace quorla
