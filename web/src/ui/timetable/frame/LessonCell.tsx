// The content of one period in a week table: the subject in bold, then its other lines.

export function LessonCell({ lines: [subject, ...rest], title }: { lines: readonly string[]; title?: string }) {
  return (
    <div className="lesson" title={title || undefined}>
      <span className="lesson-subject">{subject}</span>
      {rest.map((line, at) => (
        <span key={at} className="lesson-line">
          {line}
        </span>
      ))}
    </div>
  );
}
