// Says that the grid shows an option that is not adopted, and what its "違" marks
// compare it with.

import { useId } from "react";
import { differingCountText } from "../../../../app/timetable/proposals/texts";
import type { BuildOption } from "../../../../app/timetable/proposals/optionList";
import type { CompareTarget } from "./useOptions";

export interface PreviewBannerProps {
  readonly option: BuildOption;
  readonly others: readonly BuildOption[];
  readonly hasTimetable: boolean;
  readonly compare: CompareTarget;
  readonly differing: number;
  readonly canAdopt: boolean;
  readonly onCompare: (target: CompareTarget) => void;
  readonly onAdopt: () => void;
  readonly onEnd: () => void;
}

export function PreviewBanner({ option, others, hasTimetable, compare, differing, canAdopt, onCompare, onAdopt, onEnd }: PreviewBannerProps) {
  const compareId = useId();
  const headingId = useId();
  const { id } = option;
  return (
    <section className="card preview-banner" aria-labelledby={headingId}>
      <h2 id={headingId}>下見: 案{id}（まだ採っていません）</h2>
      <p>下の表は、案{id}の時間割です。いまの時間割は変わっていません。下見のあいだは、コマの入れ替えはできません。</p>
      <div className="preview-banner-row">
        <label htmlFor={compareId}>違う所に印を付ける</label>
        <select id={compareId} value={String(compare)} onChange={(event) => onCompare(compareTarget(event.target.value))}>
          <option value="none">付けない</option>
          {hasTimetable && <option value="current">いまの時間割と違う所</option>}
          {others.map((other) => (
            <option key={other.id} value={other.id}>
              案{other.id}と違う所
            </option>
          ))}
        </select>
        {compare !== "none" && <span>{differingCountText(differing)}</span>}
      </div>
      <div className="panel-buttons">
        <button type="button" className="button button-primary" disabled={!canAdopt} onClick={onAdopt}>
          この案を採る
        </button>
        <button type="button" className="button" onClick={onEnd}>
          下見をやめる
        </button>
      </div>
    </section>
  );
}

function compareTarget(value: string): CompareTarget {
  return value === "none" || value === "current" ? value : Number(value);
}
