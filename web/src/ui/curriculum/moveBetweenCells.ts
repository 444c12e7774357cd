// Moving between the cells of a table like a spreadsheet: the arrow keys go to the next
// cell in their direction (left and right once the caret is at the edge of the text, or
// the whole text is selected), Enter goes down and Shift+Enter up. Tab keeps its usual
// order, which also reaches the buttons. Keys that confirm a Japanese conversion are left
// to the input method.

import type { KeyboardEvent } from "react";

const STEPS: Record<string, readonly [number, number]> = {
  ArrowUp: [-1, 0],
  ArrowDown: [1, 0],
  ArrowLeft: [0, -1],
  ArrowRight: [0, 1],
};

export function moveBetweenCells(event: KeyboardEvent<HTMLElement>): void {
  const input = event.target;
  if (!(input instanceof HTMLInputElement) || input.dataset.cellRow === undefined) return;
  if (event.nativeEvent.isComposing || event.altKey || event.ctrlKey || event.metaKey) return;
  const step = event.key === "Enter" ? ([event.shiftKey ? -1 : 1, 0] as const) : STEPS[event.key];
  if (step === undefined || (event.shiftKey && event.key !== "Enter")) return;
  if (step[1] !== 0 && !atEdge(input, step[1])) return;
  event.preventDefault();
  const target = nextCell(event.currentTarget, Number(input.dataset.cellRow), Number(input.dataset.cellColumn), step);
  if (target) {
    target.focus();
  } else if (event.key === "Enter") {
    // The last row: Enter still sends what was typed, and the cell stays.
    input.blur();
    input.focus();
  }
}

/** Whether the caret may leave the text in this direction. */
function atEdge(input: HTMLInputElement, direction: number): boolean {
  const { selectionStart: start, selectionEnd: end, value } = input;
  if (start === null || end === null) return true;
  if (start === 0 && end === value.length) return true;
  return start === end && (direction < 0 ? start === 0 : start === value.length);
}

/** The nearest cell in line in the direction of the step. */
function nextCell(table: HTMLElement, row: number, column: number, [rows, columns]: readonly [number, number]): HTMLInputElement | null {
  let best: HTMLInputElement | null = null;
  let bestDistance = Infinity;
  for (const cell of table.querySelectorAll<HTMLInputElement>("input[data-cell-row]")) {
    const cellRow = Number(cell.dataset.cellRow);
    const cellColumn = Number(cell.dataset.cellColumn);
    const distance = rows !== 0 ? (cellRow - row) * rows : (cellColumn - column) * columns;
    const inLine = rows !== 0 ? cellColumn === column : cellRow === row;
    if (inLine && distance > 0 && distance < bestDistance) {
      best = cell;
      bestDistance = distance;
    }
  }
  return best;
}
