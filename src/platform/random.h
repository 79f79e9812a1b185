#pragma once
// The random source. The rules draw only from the game's source, in the order the rules state;
// cosmetic variation draws from a second source, so a seed and the same commands replay a battle.

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace tf {

class Random {
public:
    virtual ~Random() = default;
    // Uniform over [a, b); returns a when the range is empty.
    virtual int Range(int a, int b) = 0;
    // Uniform over [a, b], both ends included (over [b, a] when b < a).
    virtual float Range(float a, float b) = 0;
};

// Our own generator and range mapping, so that native and web builds draw identical numbers.
class SeededRandom : public Random {
public:
    explicit SeededRandom(uint64_t seed);
    static uint64_t SystemSeed();

    int Range(int a, int b) override;
    float Range(float a, float b) override;
    uint64_t Next();

private:
    uint64_t s_[4];
};

// Thrown when a scripted draw does not fit what the game asked for.
class ScriptError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Hands out queued values in order, for tests. A draw outside the range asked for, a non-integral
// value for an integer draw, or running dry throws ScriptError. An empty integer range still takes
// a value, which must be a, so the script shows every draw the game asks for.
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(std::vector<double> values);
    int Range(int a, int b) override;
    float Range(float a, float b) override;

    void Push(double v) { values_.push_back(v); }
    size_t Remaining() const { return values_.size(); }
    size_t Drawn() const { return drawn_; }

private:
    std::deque<double> values_;
    size_t drawn_ = 0;
    double Take(const std::string& what);
};

}  // namespace tf
