/*
 * Flattens path data into polylines, then records how the texels around a path lie to its nearest
 * point. The parser appends what its reader hands out to the latest line. Measure must run before
 * the field is visited: it clears the box around the path, lets each segment claim the texels
 * nearest to it, and for a filled path turns the sign inside last.
 */
#include "tools/content/garment/Path.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace brisklane::tools {
namespace {

class PathReader {
public:
    explicit PathReader(std::string_view data) : rest(data) {}

    // Also skips the separators, which Command relies on, as it looks at the first character
    // without a check. If only separators are left, the search gives npos and the minimum drops
    // them all.
    bool AtEnd() {
        rest.remove_prefix(std::min(rest.find_first_not_of(" ,\n"), rest.size()));
        return rest.empty();
    }

    /// The next command; numbers with none before them repeat the last.
    char Command() {
        if (rest.front() >= 'A') {
            command = rest.front();
            rest.remove_prefix(1);
        } else if (command == 'M' || command == 'Z') {
            // Thus M0 0 10 0 reads as a move and then a line to 10 0.
            command = 'L';
        }
        return command;
    }

    float Number() {
        float value = 0;
        AtEnd();
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        // The negated comparison also turns away NaN, which from_chars accepts and which no plain
        // test for too large a value would catch.
        if (error != std::errc() || !(std::abs(value) <= 2 * CanvasSize))
            throw std::invalid_argument(fmt::format("expected a coordinate at \"{}\"", rest.substr(0, 12)));
        rest.remove_prefix(static_cast<size_t>(end - rest.data()));
        return value;
    }

    glm::vec2 Point() {
        const float x = Number();
        return {x, Number()};
    }

private:
    std::string_view rest;
    char command = ' ';
};

void AppendCurve(Polyline& line, PathReader& reader, int degree) {
    Polyline controls{line.back()};
    for (int i = 0; i < degree; ++i)
        controls.push_back(reader.Point());
    constexpr int Segments = 12;
    for (int step = 1; step <= Segments; ++step) {
        Polyline points = controls;
        // Mixes neighbours in place, from the front, since each mix needs the old value behind it.
        // Controls 0, 10, 10 at one half become 5, 10 and then 7.5.
        for (int count = degree; count > 0; --count)
            for (int i = 0; i < count; ++i)
                points[i] = glm::mix(points[i], points[i + 1], static_cast<float>(step) / Segments);
        line.push_back(points.front());
    }
}

Polyline Mirrored(Polyline line) {
    for (glm::vec2& point : line)
        point.x = -point.x;
    return line;
}

} // namespace

Path ParsePath(std::string_view data) {
    Path path;
    for (PathReader reader(data); !reader.AtEnd();) {
        const char command = reader.Command();
        if (command == 'M') {
            path.push_back({reader.Point()});
            continue;
        }
        if (path.empty())
            break;
        Polyline& line = path.back();
        const glm::vec2 last = line.back();
        switch (command) {
        case 'L': line.push_back(reader.Point()); break;
        case 'H': line.emplace_back(reader.Number(), last.y); break;
        case 'V': line.emplace_back(last.x, reader.Number()); break;
        case 'Q': AppendCurve(line, reader, 2); break;
        case 'C': AppendCurve(line, reader, 3); break;
        case 'Z': line.push_back(line.front()); break;
        default: throw std::invalid_argument(fmt::format("'{}' is not one of M, L, H, V, Q, C and Z", command));
        }
    }
    if (path.empty())
        throw std::invalid_argument("a path starts with M");
    return path;
}

Path WithMirroredCopy(Path path) {
    for (size_t i = 0, count = path.size(); i < count; ++i)
        path.push_back(Mirrored(path[i]));
    return path;
}

Path JoinedWithMirror(Path path) {
    for (Polyline& line : path) {
        // Kept in a line of its own, because insert may not take a range from the vector it
        // changes. The half outline 0 0, 5 0, 5 8 goes on with -5 8, -5 0, 0 0.
        const Polyline mirrored = Mirrored(line);
        line.insert(line.end(), mirrored.rbegin(), mirrored.rend());
    }
    return path;
}

void PathField::Measure(const Path& path, bool filled, float newReach) {
    reach = newReach;
    min = max = path.front().front();
    for (const Polyline& line : path) {
        for (const glm::vec2& point : line) {
            min = glm::min(min, point - reach);
            max = glm::max(max, point + reach);
        }
    }
    // Texels outside this box keep what an earlier path left, so ForEach stays within the same
    // box.
    offsets.ForEachIn(min, max, [&](int x, int y) { offsets.At(x, y) = {.distance = reach}; });

    Path lines = path;
    for (Polyline& line : lines) {
        // A lone point gets a segment of no length and so becomes a dot; otherwise MeasureLine
        // would have nothing to walk.
        if (filled || line.size() == 1)
            line.push_back(line.front());
        MeasureLine(line);
    }
    if (filled)
        NegateInside(lines);
}

void PathField::MeasureLine(const Polyline& line) {
    constexpr float Tiny = 1e-6f;
    float total = Tiny;
    for (size_t i = 1; i < line.size(); ++i)
        total += glm::distance(line[i - 1], line[i]);

    float start = 0;
    for (size_t i = 1; i < line.size(); ++i) {
        const glm::vec2 from = line[i - 1];
        const float length = glm::distance(from, line[i]);
        const glm::vec2 heading = (line[i] - from) / std::max(length, Tiny);
        offsets.ForEachIn(glm::min(from, line[i]) - reach, glm::max(from, line[i]) + reach, [&](int x, int y) {
            const glm::vec2 point = offsets.Centre(x, y) - from;
            const float along = std::clamp(glm::dot(point, heading), 0.0f, length);
            const glm::vec2 away = point - heading * along;
            PathOffset& offset = offsets.At(x, y);
            // Only a nearer segment writes; at equal distance the earlier one stays.
            if (glm::dot(away, away) >= offset.distance * offset.distance)
                return;
            const float distance = glm::length(away);
            offset = {.distance = distance,
                      .along = start + along,
                      .progress = (start + along) / total,
                      .side = heading.x * away.y < heading.y * away.x ? -1.0f : 1.0f,
                      .outward = away / std::max(distance, Tiny)};
        });
        start += length;
    }
}

// Counts crossings along each row by the even-odd rule, for which the lines must be closed. With
// crossings at 2 and 8, a centre at 5 has passed one and is inside, while 9 has passed both.
void PathField::NegateInside(const Path& path) {
    std::vector<float> crossings;
    for (int y = offsets.TexelAt(min).y; y <= offsets.TexelAt(max).y; ++y) {
        const float row = offsets.Centre(0, y).y;
        crossings.clear();
        for (const Polyline& line : path) {
            for (size_t i = 1; i < line.size(); ++i) {
                const glm::vec2 a = line[i - 1];
                const glm::vec2 b = line[i];
                // With <= for both ends, a line that passes through a corner on the row crosses it
                // once. A level edge never counts, which also keeps the divisor from being 0.
                if ((a.y <= row) != (b.y <= row))
                    crossings.push_back(glm::mix(a.x, b.x, (row - a.y) / (b.y - a.y)));
            }
        }
        std::ranges::sort(crossings);
        size_t passed = 0;
        for (int x = offsets.TexelAt(min).x; x <= offsets.TexelAt(max).x; ++x) {
            while (passed < crossings.size() && crossings[passed] < offsets.Centre(x, y).x)
                ++passed;
            if (passed % 2 == 1) {
                offsets.At(x, y).distance *= -1;
                // Inside, the direction away from the edge points inwards; turned round, it points
                // out of the shape on both sides.
                offsets.At(x, y).outward *= -1;
            }
        }
    }
}

} // namespace brisklane::tools
