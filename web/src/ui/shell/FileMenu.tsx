// The "ファイル" menu: a button that opens a list of commands. Arrow keys move between
// the commands; choosing one closes the list and gives the focus back to the button
// before the command runs, so that a dialog it opens returns the focus there.

import { useNavigate } from "@tanstack/react-router";
import { useEffect, useId, useRef, useState, type KeyboardEvent } from "react";
import { exportExchangeFile, exportedNotice } from "../../app/exchangeFile/exportExchange";
import { useAppState } from "../../app/state/AppStateProvider";
import { useCommands } from "../../app/commands";

interface MenuCommand {
  readonly label: string;
  readonly note?: string;
  readonly danger?: boolean;
  readonly disabled?: boolean;
  /** Drawn after a separator. */
  readonly separated?: boolean;
  run(): void;
}

export function FileMenu() {
  const [open, setOpen] = useState(false);
  // Which item gets the focus once the list is drawn.
  const [focusOnOpen, setFocusOnOpen] = useState<"first" | "last" | null>(null);
  const container = useRef<HTMLDivElement>(null);
  const button = useRef<HTMLButtonElement>(null);
  const list = useRef<HTMLUListElement>(null);
  const listId = useId();
  const commands = useFileCommands();

  const openAt = (end: "first" | "last") => {
    setOpen(true);
    setFocusOnOpen(end);
  };
  const close = (returnFocus: boolean) => {
    setOpen(false);
    if (returnFocus) button.current?.focus();
  };

  useEffect(() => {
    if (!open || focusOnOpen === null) return;
    moveFocus(list.current, focusOnOpen);
    setFocusOnOpen(null);
  }, [open, focusOnOpen]);

  useEffect(() => {
    if (!open) return;
    const onPointerDown = (event: PointerEvent) => {
      if (!container.current?.contains(event.target as Node)) setOpen(false);
    };
    document.addEventListener("pointerdown", onPointerDown);
    return () => document.removeEventListener("pointerdown", onPointerDown);
  }, [open]);

  const choose = (command: MenuCommand) => {
    if (command.disabled) return;
    close(true);
    command.run();
  };

  const onButtonKeyDown = (event: KeyboardEvent) => {
    if (event.key === "ArrowDown" || event.key === "ArrowUp") {
      event.preventDefault();
      openAt(event.key === "ArrowDown" ? "first" : "last");
    }
  };

  const onListKeyDown = (event: KeyboardEvent) => {
    const move = LIST_KEYS[event.key];
    if (move !== undefined) {
      event.preventDefault();
      moveFocus(list.current, move);
    } else if (event.key === "Escape") {
      event.preventDefault();
      close(true);
    }
  };

  return (
    <div
      ref={container}
      className="file-menu no-print"
      onBlur={(event) => {
        if (open && !event.currentTarget.contains(event.relatedTarget as Node | null)) setOpen(false);
      }}
    >
      <button
        ref={button}
        type="button"
        className="button"
        aria-haspopup="menu"
        aria-expanded={open}
        aria-controls={open ? listId : undefined}
        onClick={() => (open ? close(false) : openAt("first"))}
        onKeyDown={onButtonKeyDown}
      >
        ファイル
      </button>
      {open && (
        <ul ref={list} id={listId} role="menu" aria-label="ファイル" className="menu" onKeyDown={onListKeyDown}>
          {commands.map((command) => (
            <MenuItem key={command.label} command={command} onChoose={() => choose(command)} />
          ))}
        </ul>
      )}
    </div>
  );
}

type FocusMove = "next" | "previous" | "first" | "last";

const LIST_KEYS: Partial<Record<string, FocusMove>> = { ArrowDown: "next", ArrowUp: "previous", Home: "first", End: "last" };

function MenuItem({ command, onChoose }: { command: MenuCommand; onChoose(): void }) {
  const noteId = useId();
  return (
    <>
      {command.separated && <li role="separator" className="menu-separator" />}
      <li
        role="menuitem"
        tabIndex={-1}
        aria-disabled={command.disabled || undefined}
        aria-describedby={command.note ? noteId : undefined}
        className={command.danger ? "menu-item menu-item-danger" : "menu-item"}
        onClick={onChoose}
        onKeyDown={(event) => {
          if (event.key === "Enter" || event.key === " ") {
            event.preventDefault();
            onChoose();
          }
        }}
      >
        <span className="menu-item-label">{command.label}</span>
        {command.note && (
          <span id={noteId} className="menu-item-note">
            {command.note}
          </span>
        )}
      </li>
    </>
  );
}

function useFileCommands(): MenuCommand[] {
  const state = useAppState();
  const shell = useCommands();
  const navigate = useNavigate();
  return [
    {
      label: "ファイルに書き出す",
      note: "控えを残す・ほかのパソコンへ移すときに使います。ファイルには教員名が入ります。",
      disabled: !state.hydrated,
      run: () =>
        void exportExchangeFile(state).then((name) => {
          if (name !== null) shell.notify(exportedNotice(name));
        }),
    },
    { label: "ファイルから読み込む", run: () => shell.openImport() },
    { label: "サンプルデータを入れる", run: () => void shell.loadSample() },
    { label: "教育課程表から始める", run: () => void navigate({ to: "/start/curriculum" }) },
    { label: "すべて消す", danger: true, separated: true, run: () => void shell.resetAll() },
  ];
}

function menuItems(list: HTMLElement | null): HTMLElement[] {
  return list === null ? [] : [...list.querySelectorAll<HTMLElement>('[role="menuitem"]')];
}

function moveFocus(list: HTMLElement | null, move: FocusMove): void {
  const items = menuItems(list);
  if (items.length === 0) return;
  const current = items.indexOf(document.activeElement as HTMLElement);
  if (current === -1 && (move === "next" || move === "previous")) move = move === "next" ? "first" : "last";
  const index = {
    first: 0,
    last: items.length - 1,
    next: (current + 1) % items.length,
    previous: (current - 1 + items.length) % items.length,
  }[move];
  items[index]?.focus();
}
