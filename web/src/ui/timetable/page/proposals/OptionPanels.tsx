// The option panels of the timetable page: making several options, comparing them,
// previewing one in the grid and adopting it.

import { useMemo, useState } from "react";
import { indexRecords } from "../../../../app/checks";
import { weekSlots } from "../../../../app/timetable/grid/gridLayout";
import { appendBlocked, canAppend } from "../../../../app/timetable/proposals/optionList";
import { useAppState } from "../../../../app/state/AppStateProvider";
import type { OptionPanelsContext } from "../TimetablePage";
import { ComparisonPanel } from "./ComparisonPanel";
import { MakeOptions } from "./MakeOptions";
import { PreviewBanner } from "./PreviewBanner";
import { useOptions } from "./useOptions";
import "./optionPanels.css";

export function OptionPanels(context: OptionPanelsContext) {
  const { build, preview } = context;
  const state = useAppState();
  const options = useOptions(context);
  const index = useMemo(() => indexRecords(state), [state]);
  const week = useMemo(() => weekSlots(state.settings), [state.settings]);
  const building = build.building !== null;
  const { list, base, stale } = options;
  const previewed = list.options.find((option) => option.id === options.previewId);
  const blocked = base !== null && appendBlocked(base, state);
  // The banner goes when the preview ends: the focus goes back to that option's column.
  const [focusOption, setFocusOption] = useState<{ readonly id: number } | null>(null);

  return (
    <>
      <MakeOptions
        hasTimetable={state.timetable.length > 0}
        building={building}
        onMake={(mode, count, amount) => void options.make(mode, count, false, amount)}
      />
      {previewed !== undefined && (
        <PreviewBanner
          option={previewed}
          others={list.options.filter((option) => option !== previewed)}
          hasTimetable={state.timetable.length > 0}
          compare={options.compare}
          differing={preview?.id === previewed.id ? preview.differing.size : 0}
          canAdopt={!stale && !building && !options.isCurrent(previewed)}
          onCompare={options.setCompare}
          onAdopt={() => {
            options.adopt(previewed);
            setFocusOption({ id: previewed.id });
          }}
          onEnd={() => {
            options.endPreview();
            setFocusOption({ id: previewed.id });
          }}
        />
      )}
      {base !== null && (
        <ComparisonPanel
          options={options}
          index={index}
          week={week}
          current={state.timetable}
          building={building}
          canAppend={canAppend(list, base, state, building)}
          appendBlocked={blocked}
          canUndo={build.undo !== null}
          onAppend={() => void options.make(base.mode, 1, true, base.amount)}
          onUndo={build.undoResult}
          focusOption={focusOption}
        />
      )}
    </>
  );
}
