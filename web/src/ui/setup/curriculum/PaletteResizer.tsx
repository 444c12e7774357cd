// The palette's left edge: dragging it changes the width, a double click restores the
// initial width, and the arrow keys do the same steps from the keyboard.

import { useRef, type PointerEvent } from "react";
import { clampPaletteWidth, PALETTE_WIDTH, storePaletteWidth } from "./paletteWidth";

const KEY_STEP = 16;

export function PaletteResizer({ width, onWidth }: { width: number; onWidth(width: number): void }) {
  const start = useRef<{ x: number; width: number } | null>(null);
  const settle = (next: number) => {
    const clamped = clampPaletteWidth(next);
    onWidth(clamped);
    storePaletteWidth(clamped);
  };
  return (
    <div
      className="palette-resizer"
      role="separator"
      aria-orientation="vertical"
      aria-label="科目パレットの幅を変更"
      aria-valuemin={PALETTE_WIDTH.min}
      aria-valuemax={PALETTE_WIDTH.max}
      aria-valuenow={width}
      title="ドラッグで幅変更。ダブルクリックで初期幅に戻す"
      tabIndex={0}
      onPointerDown={(event: PointerEvent<HTMLDivElement>) => {
        event.currentTarget.setPointerCapture(event.pointerId);
        start.current = { x: event.clientX, width };
      }}
      onPointerMove={(event) => {
        // The edge is on the palette's left: moving it left widens the palette.
        if (start.current) onWidth(clampPaletteWidth(start.current.width + start.current.x - event.clientX));
      }}
      onPointerUp={(event) => {
        if (!start.current) return;
        settle(start.current.width + start.current.x - event.clientX);
        start.current = null;
      }}
      onDoubleClick={() => settle(PALETTE_WIDTH.initial)}
      onKeyDown={(event) => {
        const by = event.key === "ArrowLeft" ? KEY_STEP : event.key === "ArrowRight" ? -KEY_STEP : 0;
        if (by === 0) return;
        event.preventDefault();
        settle(width + by);
      }}
    />
  );
}
