export function PageTitle({ title }: { title: string }) {
  return (
    <div class="page-title">
      <h1>{title}</h1>
    </div>
  );
}
