// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <utility>

namespace quorla::gen {

/**
 * A small deterministic random source (xoshiro256**, seeded by splitmix64). Unlike the standard
 * library's distributions its results are the same on every platform and compiler, so a seed always
 * gives byte-identical packs.
 */
class Rng {
public:
    explicit Rng(std::uint64_t seed)
    {
        for (auto& word : m_state)
            word = splitmix(seed);
    }

    std::uint64_t next()
    {
        const std::uint64_t result = rotl(m_state[1] * 5, 7) * 9;
        const std::uint64_t t = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = rotl(m_state[3], 45);
        return result;
    }

    /** A whole number in [0, n); n must be positive. */
    int below(int n) { return int(next() % std::uint64_t(n)); }
    /** A whole number in [low, high]. */
    int between(int low, int high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }

    template <typename T> const T& pick(const QList<T>& list) { return list[below(int(list.size()))]; }

    template <typename T> void shuffle(QList<T>& list)
    {
        for (qsizetype i = list.size() - 1; i > 0; --i)
            std::swap(list[i], list[below(int(i + 1))]);
    }

    /** Mixes texts and numbers into one seed, so each pack, section and item has its own stream. */
    static std::uint64_t mix(std::uint64_t seed, const QString& text, std::uint64_t number = 0)
    {
        std::uint64_t h = seed ^ 0x9e3779b97f4a7c15ULL;
        for (QChar ch : text)
            h = splitmix(h ^= ch.unicode());
        h ^= number;
        return splitmix(h);
    }

private:
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    static std::uint64_t splitmix(std::uint64_t& x)
    {
        std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    std::uint64_t m_state[4]{};
};

} // namespace quorla::gen
