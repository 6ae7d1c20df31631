// SPDX-License-Identifier: GPL-3.0-or-later
#include "http_get.h"

#include <QDeadlineTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <coroutine>
#include <memory>

namespace quorla {

namespace {

/**
 * Suspends until the reply shows any progress (headers, body bytes, its end) or the time limit
 * passes. Resumes only once, whatever fires first. Movable, as the coroutine machinery wants.
 */
class ReplyActivity {
public:
    // Fetches an address over HTTP inside a coroutine, under limits on the wait for a response, on
    // the whole transfer, on silence and on body size. httpGet first waits for the final response
    // to begin, then reads pieces until the reply is finished, passing them to a handler or
    // collecting them. Between steps it awaits a ReplyActivity, which wakes on news from the reply
    // or on a timeout. The deadlines run on across these waits, while the idle limit starts afresh
    // with each one.
    ReplyActivity(QNetworkReply* reply, std::chrono::milliseconds limit)
        : m_state(std::make_unique<State>())
    {
        m_state->reply = reply;
        m_state->limit = limit;
    }

    // Without this test, bytes that arrived before the wait would go unnoticed, as their signal
    // has already been sent.
    bool await_ready() const
    {
        return m_state->reply->isFinished() || m_state->reply->bytesAvailable() > 0;
    }

    void await_suspend(std::coroutine_handle<> waiter)
    {
        State* state = m_state.get();
        state->waiter = waiter;
        QNetworkReply* reply = state->reply;
        const auto wake = [state] { state->resume(false); };
        state->connections = {
            QObject::connect(reply, &QNetworkReply::readyRead, reply, wake),
            QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, wake),
            QObject::connect(reply, &QNetworkReply::finished, reply, wake),
        };
        // A negative limit means waiting without a timer. A limit of 0 still goes through the
        // event loop once before it times out.
        if (state->limit.count() >= 0) {
            state->timer = new QTimer;
            state->timer->setSingleShot(true);
            QObject::connect(state->timer, &QTimer::timeout, state->timer,
                             [state] { state->resume(true); });
            state->timer->start(state->limit);
        }
    }

    /** True when the time limit passed before anything happened. */
    bool await_resume() const { return m_state->timedOut; }

private:
    // Kept on the heap so that the pointer held by the signal handlers stays valid when the
    // awaiter itself is moved.
    struct State {
        QNetworkReply* reply = nullptr;
        std::chrono::milliseconds limit{-1};
        std::coroutine_handle<> waiter;
        QList<QMetaObject::Connection> connections;
        QTimer* timer = nullptr;
        bool timedOut = false;

        ~State()
        {
            disconnectAll();
            // The timer may be the sender on whose signal we were resumed: let the loop delete it.
            if (timer)
                timer->deleteLater();
        }

        void resume(bool late)
        {
            // An empty waiter means the coroutine was already resumed or never suspended; resuming
            // it again would be undefined behaviour.
            if (!waiter)
                return;
            timedOut = late;
            disconnectAll();
            if (timer)
                timer->stop();
            // The handle is cleared before resuming, and nothing may follow this line: the resumed
            // coroutine destroys the awaiter, and this state with it.
            std::exchange(waiter, {}).resume();
        }

        void disconnectAll()
        {
            for (const auto& connection : connections)
                QObject::disconnect(connection);
            connections.clear();
            if (timer)
                QObject::disconnect(timer, nullptr, nullptr, nullptr);
        }
    };

    std::unique_ptr<State> m_state;
};

std::chrono::milliseconds remaining(const QDeadlineTimer& deadline)
{
    if (deadline.isForever())
        return std::chrono::milliseconds{-1};
    // An expired deadline must come out as 0, since a negative value would be taken for no limit.
    return std::chrono::milliseconds{std::max<qint64>(0, deadline.remainingTime())};
}

/** The shorter of a remaining time and the idle limit; negative values mean none. */
std::chrono::milliseconds withIdle(std::chrono::milliseconds left, std::chrono::milliseconds idle)
{
    // With 5000 ms left and an idle limit of 2000 the wait is 2000; with 1000 left it is 1000. If
    // no deadline is set, the idle limit applies alone.
    if (idle.count() >= 0 && (left.count() < 0 || idle < left))
        return idle;
    return left;
}

QDeadlineTimer deadlineFor(std::chrono::milliseconds limit)
{
    return limit.count() < 0 ? QDeadlineTimer(QDeadlineTimer::Forever) : QDeadlineTimer(limit);
}

/** The HTTP status once the final response (not a redirect) has begun, else 0. */
int finalStatus(QNetworkReply* reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return 0;
    const int code = status.toInt();
    // While redirects are being followed, a 302 counts as no answer yet. On a finished reply a 3xx
    // code is the real result, such as a 304, and is returned.
    return code >= 300 && code < 400 && !reply->isFinished() ? 0 : code;
}

} // namespace

HttpError::HttpError(int status, const QUrl& address)
    : std::runtime_error(QStringLiteral("%1 for %2").arg(status).arg(address.toString()).toStdString()),
      m_status(status)
{
}

bool isStrictUtf8(const QByteArray& bytes)
{
    // A character cut off at the end makes the bytes invalid, so a text received in pieces must be
    // joined before it is tested.
    return QByteArrayView(bytes).isValidUtf8();
}

// An HTTP error status such as 404 is returned in the response, not thrown; NetworkError is for
// timeouts and broken transfers. With a handler, the pieces of a 200 answer go to it and the body
// stays empty.
QCoro::Task<HttpResponse> httpGet(QNetworkAccessManager& client, QUrl address, HttpLimits limits,
                                  PieceHandler onPiece)
{
    QNetworkRequest request(address);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // The reply dies with this coroutine frame, even when it ends by an exception.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(client.get(request),
                                                                   [](QNetworkReply* r) {
                                                                       r->abort();
                                                                       // Deletion is left to the event loop because the
                                                                       // coroutine may have been resumed from one of this
                                                                       // reply's own signals.
                                                                       r->deleteLater();
                                                                   });
    const QDeadlineTimer whole = deadlineFor(limits.whole);
    QDeadlineTimer untilResponse = deadlineFor(limits.untilResponse);
    // The wait for a response may not outlast the whole transfer. A deadline without limit
    // compares as the largest value, so the other one wins.
    if (whole.deadlineNSecs() < untilResponse.deadlineNSecs())
        untilResponse = whole;

    HttpResponse response;
    // A loop is needed because the headers of a redirect also wake the wait without being the
    // final response.
    while (!reply->isFinished() && reply->bytesAvailable() == 0 && finalStatus(reply.get()) == 0) {
        if (co_await ReplyActivity(reply.get(), withIdle(remaining(untilResponse), limits.idle)))
            throw NetworkError("No answer from " + address.toString().toStdString() + " in time");
    }

    response.status = finalStatus(reply.get());
    // A streamed download has no use for an error page, however long the server makes it.
    if (onPiece && response.status != 0 && response.status != 200)
        co_return response;
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // The value -1 tells the handler that the server announced no length.
    const qint64 announcedLength = length.isValid() ? length.toLongLong() : -1;
    for (;;) {
        const QByteArray piece = reply->readAll();
        if (!piece.isEmpty()) {
            if (onPiece && response.status == 200) {
                onPiece(piece, announcedLength);
            } else {
                // Tested before appending, so the body never exceeds the limit: with 1000 allowed
                // and 900 held, a piece of 200 ends the download as too long with 900 bytes kept.
                // Exactly 1000 is accepted, and a negative limit turns the test off.
                if (limits.maxBody >= 0 && response.body.size() + piece.size() > limits.maxBody) {
                    response.status = finalStatus(reply.get());
                    response.tooLong = true;
                    co_return response;
                }
                response.body.append(piece);
            }
            continue;
        }
        // The end is checked only after a read came back empty, so that bytes arriving together
        // with the end are not lost.
        if (reply->isFinished())
            break;
        // From here on the deadline of the whole transfer counts, no longer the one for the
        // response. Whether it has expired tells a slow answer from a silent one in the message.
        if (co_await ReplyActivity(reply.get(), withIdle(remaining(whole), limits.idle)))
            throw NetworkError("The answer from " + address.toString().toStdString()
                               + (whole.hasExpired() ? " took too long" : " stopped coming"));
    }

    response.status = finalStatus(reply.get());
    // Status 0 means no HTTP answer came at all, and a 200 with an error means the body broke off.
    // Qt also reports an error for codes such as 404, which is why the error is looked at only for
    // 200.
    if (response.status == 0 || (response.status == 200 && reply->error() != QNetworkReply::NoError))
        throw NetworkError(reply->errorString().toStdString());
    co_return response;
}

} // namespace quorla
