// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickItem>
#include <QSizeF>

namespace quorla {

/**
 * A soft shadow under a rounded shape that stands at (0, 0) with the given size: the shape's
 * rounded rectangle, moved down by `offsetY`, grown by `spread` on every side and blurred by
 * `blur` pixels, in the same falloff as a rectangular glow of the graphical effects.
 */
struct ShadowShape {
    QSizeF size;
    qreal radius = 0;
    qreal offsetY = 0;
    qreal blur = 0;
    qreal spread = 0;
    /** The shape above is opaque: what it hides of the shadow is not drawn. */
    bool covered = false;
};

/** Triangles whose corners carry the shadow's strength (0 to 1); between them it runs linearly. */
struct ShadowMesh {
    struct Vertex {
        float x;
        float y;
        float strength;
    };
    QList<Vertex> vertices;
    QList<quint16> indices;
};

/** How strong the shadow is at a point, from 0 (none) to 1 (its full colour). */
double shadowStrength(const ShadowShape& shape, QPointF at);
/** The shadow as one mesh; with `covered`, without the cells that lie wholly under the shape. */
ShadowMesh shadowMesh(const ShadowShape& shape);

/**
 * Draws a soft shadow as one mesh of coloured vertices, with no shader of its own and, under an
 * opaque shape, without the part the shape hides. Without a graphics processor every pixel of a
 * frame is blended by the processor, and a blurred shadow under a wide panel drawn whole covers
 * half a million pixels: most of them lie under the panel.
 */
class SoftShadow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY shapeChanged)
    Q_PROPERTY(qreal offsetY READ offsetY WRITE setOffsetY NOTIFY shapeChanged)
    Q_PROPERTY(qreal blur READ blur WRITE setBlur NOTIFY shapeChanged)
    Q_PROPERTY(qreal spread READ spread WRITE setSpread NOTIFY shapeChanged)
    Q_PROPERTY(bool covered READ covered WRITE setCovered NOTIFY shapeChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit SoftShadow(QQuickItem* parent = nullptr);

    qreal radius() const { return m_shape.radius; }
    void setRadius(qreal radius);
    qreal offsetY() const { return m_shape.offsetY; }
    void setOffsetY(qreal offsetY);
    qreal blur() const { return m_shape.blur; }
    void setBlur(qreal blur);
    qreal spread() const { return m_shape.spread; }
    void setSpread(qreal spread);
    bool covered() const { return m_shape.covered; }
    void setCovered(bool covered);
    QColor color() const { return m_color; }
    void setColor(const QColor& color);

Q_SIGNALS:
    void shapeChanged();
    void colorChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void changeShape(qreal ShadowShape::*field, qreal value);

    ShadowShape m_shape;
    QColor m_color{0, 0, 0, 64};
};

} // namespace quorla
