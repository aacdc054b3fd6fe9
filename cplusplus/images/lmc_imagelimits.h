#pragma once

#include <QImage>
#include <QList>
#include <QMutex>
#include <QSize>
#include <QString>
#include <QWaitCondition>

// The one bound on what a plug-in or renderer allocates for a picture: the
// process-wide allocation limit of QImageReader (in MB, 0 for none), against the
// bytes a pixel really takes in what is allocated: 8 for a 16-bit RGBA decode, the
// sum of every full-size buffer a compositor keeps at once. Checked before the
// allocation, from the header, so a forged or hostile file never gets its claim.
class LMCImageLimits {

public:
    // The limit in bytes; fallbackMB when none is set (0: no bound at all).
    static qint64 limitBytes(int fallbackMB = 0);

    // Empty when width x height pixels of bytesPerPixel fit the limit (or fallbackMB
    // when none is set), else why the picture is refused.
    static QString refusal(qint64 width, qint64 height, int bytesPerPixel, int fallbackMB = 0);
    static QString refusal(const QSize &size, int bytesPerPixel, int fallbackMB = 0) {
        return refusal(size.width(), size.height(), bytesPerPixel, fallbackMB);
    }

    // The most pixels of bytesPerPixel the limit holds; fallbackMB when none is set,
    // and without either as many as a QImage can address.
    static qint64 maxPixels(int bytesPerPixel, int fallbackMB);

    // What a decoder allocates a pixel in this format: 4 for an unknown one. Inline, so
    // that code built without the rest of the image service shares the rule.
    static int bytesPerPixel(QImage::Format format) {
        if(format == QImage::Format_Invalid)
            return 4;
        // depth in bits; one- and eight-bit pictures are widened to 32 bits for the view
        const int depth = int(QImage::toPixelFormat(format).bitsPerPixel());
        return qMax(4, (depth + 7) / 8);
    }

    // The size scaled down, aspect ratio kept, until its pixels of bytesPerPixel fit
    // the limit (or fallbackMB) and neither side exceeds maxSide (no bound when 0).
    // At least 1 x 1; an empty size stays as it is.
    static QSize fitted(const QSize &size, int bytesPerPixel, int maxSide, int fallbackMB);

    // The largest side of a texture the view can draw; 16384 while it is unknown.
    static int textureSide();

    // What renderers assume when no allocation limit is set.
    static constexpr int fallbackLimitMB = 2048;
};

// What a decode on this thread is for: the image on screen (or one opened by other
// code), a pre-load of a neighbour, or a thumbnail. Set by whoever asks for the decode,
// read where the decoders reserve their memory.
enum class LMCDecodePurpose { Shown, Ahead, Thumbnail };

// Sets the purpose of the decodes on this thread while it lives.
class LMCDecodeScope {

public:
    explicit LMCDecodeScope(LMCDecodePurpose purpose);
    ~LMCDecodeScope();
    LMCDecodeScope(const LMCDecodeScope &) = delete;
    LMCDecodeScope &operator=(const LMCDecodeScope &) = delete;

    static LMCDecodePurpose current();

    // A pre-load put off because it would cost more than speculative work may: it is
    // decoded once it is the image on screen. Nothing failed, so nothing may say so.
    static bool deferred();
    static void markDeferred();

    // Whether the budget refused a decode on this thread since the image handler
    // began the current load: the size is known then, and another plug-in would
    // allocate as much.
    static bool refused();
    // called as a load begins
    static void clearVerdict();

private:
    LMCDecodePurpose m_previous;
    bool m_previousDeferred;
    bool m_previousRefused;
};

// A share of the decode budget, given back when it goes.
class LMCDecodeReservation {

public:
    LMCDecodeReservation() = default;
    LMCDecodeReservation(LMCDecodeReservation &&other) noexcept : m_bytes(other.m_bytes) { other.m_bytes = 0; }
    LMCDecodeReservation &operator=(LMCDecodeReservation &&other) noexcept;
    ~LMCDecodeReservation() { release(); }
    LMCDecodeReservation(const LMCDecodeReservation &) = delete;
    LMCDecodeReservation &operator=(const LMCDecodeReservation &) = delete;

    void release();
    qint64 bytes() const { return m_bytes; }

private:
    friend class LMCDecodeBudget;
    explicit LMCDecodeReservation(qint64 bytes) : m_bytes(bytes) {}
    qint64 m_bytes = 0;
};

// The memory that all decodes running at once share. A decode reserves what it will
// allocate before it allocates and gives it back when done; one that does not fit
// waits until the decodes before it are done, the image on screen ahead of pre-loads
// and thumbnails. Large enough that ordinary photos never wait: half the physical
// memory, and never less than one decode may take alone.
class LMCDecodeBudget {

public:
    static LMCDecodeBudget &get();

    // Reserves bytes for a decode of the thread's purpose, waiting as long as it must;
    // refusal receives why not (the reservation is then empty). Refused at once: more
    // than the whole budget; a thumbnail above thumbnailLimitMB; a pre-load above it
    // (deferred); on the GUI thread, which never waits, when it does not fit now. A
    // thread that holds a reservation already gets more without waiting: a decoder
    // that calls another must not wait for itself.
    LMCDecodeReservation reserve(qint64 bytes, QString &refusal);

    qint64 capacity() const;
    qint64 inUse() const;
    int waiting() const;
    // for tests; 0 restores the default
    void setCapacity(qint64 bytes);
    static qint64 defaultCapacity();

    // The most a thumbnail or a pre-load may cost: work nobody waits for must never
    // take the memory of the image on screen.
    static constexpr int speculativeLimitMB = 512;
    qint64 speculativeLimit() const;
    // for tests; 0 restores the default
    void setSpeculativeLimit(qint64 bytes);

private:
    LMCDecodeBudget();
    friend class LMCDecodeReservation;
    void give(qint64 bytes);

    struct Waiter {
        quint64 ticket;
        int rank;
        qint64 bytes;
    };
    // whether the waiter of this ticket is the next to go and fits now
    bool mayGoLocked(quint64 ticket, qint64 bytes) const;

    mutable QMutex m_mutex;
    QWaitCondition m_changed;
    qint64 m_capacity = 0;
    qint64 m_speculative = qint64(speculativeLimitMB) << 20;
    qint64 m_inUse = 0;
    quint64 m_nextTicket = 1;
    QList<Waiter> m_waiters;
};
