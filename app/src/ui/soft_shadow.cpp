// SPDX-License-Identifier: GPL-3.0-or-later
#include "soft_shadow.h"

#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <cmath>

namespace quorla {
namespace {

/**
 * Where the glow lies and how far its edges fade: the glow fills a rectangle from (x, y), of
 * width by height, and fades to nothing over `fade` pixels inside each of its edges.
 */
struct GlowFrame {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double fade = 0;
};

GlowFrame frameOf(const ShadowShape& shape)
{
    const double glow = std::max(0.0, double(shape.blur)) / 2;
    const double shadowWidth = std::max(0.0, shape.size.width() + 2 * shape.spread);
    const double shadowHeight = std::max(0.0, shape.size.height() + 2 * shape.spread);
    // Rounded corners come from a longer fade, as large as the corner, capped at half the side.
    double corner = std::max(0.0, double(shape.radius + shape.spread)) + glow;
    corner = std::clamp(corner, 0.0, std::min(shadowWidth, shadowHeight) / 2 + glow);
    GlowFrame frame;
    frame.width = shadowWidth + 2 * glow + 2 * corner;
    frame.height = shadowHeight + 2 * glow + 2 * corner;
    frame.x = -shape.spread - glow - corner;
    frame.y = shape.offsetY - shape.spread - glow - corner;
    frame.fade = glow + 2 * corner;
    return frame;
}

/** The strength along one axis at `inside` pixels from the nearer edge: a smooth step, squared. */
double along(double inside, double fade)
{
    if (inside <= 0)
        return 0;
    if (fade <= 0 || inside >= fade)
        return 1;
    const double t = inside / fade;
    const double step = t * t * (3 - 2 * t);
    return step * step;
}

/**
 * Where the fade from `start` over `ramp` pixels needs a row or column of the mesh: an interval
 * is halved until a straight line between its ends stays close to the fade and it rises by little,
 * so the mesh is fine where the fade bends and coarse where it runs straight or flat.
 */
void fadeStops(double from, double to, double start, double fade, QList<double>& stops)
{
    const auto at = [&](double x) { return along(x - start, fade); };
    const double low = at(from);
    const double high = at(to);
    double off = std::abs(high - low) / 8;
    for (const double share : {0.25, 0.5, 0.75})
        off = std::max(off, std::abs(at(from + share * (to - from)) - (low + share * (high - low))));
    if (off > 0.03 && to - from > 1) {
        const double middle = (from + to) / 2;
        fadeStops(from, middle, start, fade, stops);
        stops.append(middle);
        fadeStops(middle, to, start, fade, stops);
    }
}

/**
 * Where the mesh has a row or column along one axis: along each fade where it bends, once across
 * the flat middle, and at the shape's own edges and corners so that covered cells can be left out.
 */
QList<double> stopsAlong(double start, double extent, double fade, const QList<double>& extra)
{
    const double ramp = std::min(fade, extent / 2);
    QList<double> stops{start, start + ramp};
    fadeStops(start, start + ramp, start, fade, stops);
    // The far fade mirrors the near one.
    const qsizetype near = stops.size();
    for (qsizetype i = 0; i < near; ++i)
        stops.append(2 * start + extent - stops[i]);
    for (const double at : extra)
        if (at > start && at < start + extent)
            stops.append(at);
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end(), [](double a, double b) { return b - a < 1e-6; }), stops.end());
    return stops;
}

} // namespace

double shadowStrength(const ShadowShape& shape, QPointF at)
{
    const GlowFrame frame = frameOf(shape);
    const double x = std::min(at.x() - frame.x, frame.x + frame.width - at.x());
    const double y = std::min(at.y() - frame.y, frame.y + frame.height - at.y());
    return along(x, frame.fade) * along(y, frame.fade);
}

ShadowMesh shadowMesh(const ShadowShape& shape)
{
    ShadowMesh mesh;
    const GlowFrame frame = frameOf(shape);
    if (frame.width <= 0 || frame.height <= 0 || shape.size.isEmpty())
        return mesh;
    const double width = shape.size.width();
    const double height = shape.size.height();
    const double corner = std::clamp(double(shape.radius), 0.0, std::min(width, height) / 2);
    const QList<double> xs = stopsAlong(frame.x, frame.width, frame.fade, {0, corner, width - corner, width});
    const QList<double> ys = stopsAlong(frame.y, frame.height, frame.fade, {0, corner, height - corner, height});
    const qsizetype columns = xs.size();
    if (columns * ys.size() > 65535)
        return mesh;

    mesh.vertices.reserve(columns * ys.size());
    for (const double y : ys)
        for (const double x : xs)
            mesh.vertices.append({float(x), float(y), float(shadowStrength(shape, {x, y}))});

    // A cell wholly inside the shape, away from its rounded corners, is hidden when the shape is
    // opaque: inside the shape's full width between the corners' heights, or the other way about.
    const auto hidden = [&](double left, double top, double right, double bottom) {
        constexpr double slack = 1e-6;
        const bool across = left >= -slack && right <= width + slack && top >= corner - slack
                            && bottom <= height - corner + slack;
        const bool down = left >= corner - slack && right <= width - corner + slack && top >= -slack
                          && bottom <= height + slack;
        return across || down;
    };
    for (qsizetype row = 0; row + 1 < ys.size(); ++row) {
        for (qsizetype column = 0; column + 1 < columns; ++column) {
            if (shape.covered && hidden(xs[column], ys[row], xs[column + 1], ys[row + 1]))
                continue;
            const auto topLeft = quint16(row * columns + column);
            const auto topRight = quint16(topLeft + 1);
            const auto bottomLeft = quint16(topLeft + columns);
            const auto bottomRight = quint16(bottomLeft + 1);
            if (mesh.vertices[topLeft].strength + mesh.vertices[topRight].strength
                    + mesh.vertices[bottomLeft].strength + mesh.vertices[bottomRight].strength
                <= 0)
                continue;
            mesh.indices.append({topLeft, topRight, bottomLeft, topRight, bottomRight, bottomLeft});
        }
    }
    return mesh;
}

SoftShadow::SoftShadow(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void SoftShadow::changeShape(qreal ShadowShape::*field, qreal value)
{
    if (m_shape.*field == value)
        return;
    m_shape.*field = value;
    update();
    Q_EMIT shapeChanged();
}

void SoftShadow::setRadius(qreal radius) { changeShape(&ShadowShape::radius, radius); }
void SoftShadow::setOffsetY(qreal offsetY) { changeShape(&ShadowShape::offsetY, offsetY); }
void SoftShadow::setBlur(qreal blur) { changeShape(&ShadowShape::blur, blur); }
void SoftShadow::setSpread(qreal spread) { changeShape(&ShadowShape::spread, spread); }

void SoftShadow::setCovered(bool covered)
{
    if (m_shape.covered == covered)
        return;
    m_shape.covered = covered;
    update();
    Q_EMIT shapeChanged();
}

void SoftShadow::setColor(const QColor& color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
    Q_EMIT colorChanged();
}

void SoftShadow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        update();
}

QSGNode* SoftShadow::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGGeometryNode*>(old);
    ShadowShape shape = m_shape;
    shape.size = size();
    const ShadowMesh mesh = m_color.alpha() > 0 ? shadowMesh(shape) : ShadowMesh{};
    if (mesh.indices.isEmpty()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = new QSGGeometryNode;
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }
    auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), int(mesh.vertices.size()),
                                     int(mesh.indices.size()), QSGGeometry::UnsignedShortType);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    QSGGeometry::ColoredPoint2D* points = geometry->vertexDataAsColoredPoint2D();
    const QColor colour = m_color.toRgb();
    for (qsizetype i = 0; i < mesh.vertices.size(); ++i) {
        const ShadowMesh::Vertex& vertex = mesh.vertices[i];
        // Premultiplied, as the material wants.
        const double alpha = colour.alphaF() * vertex.strength;
        points[i].set(vertex.x, vertex.y, uchar(std::lround(255 * colour.redF() * alpha)),
                      uchar(std::lround(255 * colour.greenF() * alpha)), uchar(std::lround(255 * colour.blueF() * alpha)),
                      uchar(std::lround(255 * alpha)));
    }
    std::copy(mesh.indices.cbegin(), mesh.indices.cend(), geometry->indexDataAsUShort());
    node->setGeometry(geometry);
    node->setFlag(QSGNode::OwnsGeometry);
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}

} // namespace quorla
