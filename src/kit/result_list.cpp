#include "kit/result_list.h"

#include <QEvent>
#include <QFont>
#include <QHoverEvent>
#include <QPaintEvent>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <utility>

namespace kit {

namespace {

// Every row is as wide as the list's item width and one text line high. With uniform
// sizes the view asks this once, for one sample row.
class ItemWidthDelegate : public QStyledItemDelegate {
 public:
  ItemWidthDelegate(QObject* parent, int width) : QStyledItemDelegate(parent), width_(width) {}
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QSize(width_, QStyledItemDelegate::sizeHint(option, index).height());
  }

 private:
  int width_;
};

QString toQString(core::TextView line) {
  return QString(reinterpret_cast<const QChar*>(line.data()), static_cast<qsizetype>(line.size()));
}

}  // namespace

// ---- The model -----------------------------------------------------------------------

ResultListModel::ResultListModel(QObject* parent) : QAbstractListModel(parent) {}

void ResultListModel::setLines(core::LineList lines, LineOrder order) {
  beginResetModel();
  lines_ = std::move(lines);
  if (order == LineOrder::Sorted) lines_.sort();
  endResetModel();
}

void ResultListModel::clear() {
  beginResetModel();
  lines_.clear();
  endResetModel();
}

core::TextView ResultListModel::line(int row) const {
  line_ = lines_[static_cast<std::size_t>(row)];
  return line_;
}

int ResultListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant ResultListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= count() || role != Qt::DisplayRole) return {};
  return toQString(line(index.row()));
}

Qt::ItemFlags ResultListModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

// ---- The view ------------------------------------------------------------------------
//
// Rows lie one under the other from the top of the contents, each rowHeight() high and
// rowWidth() wide; the contents are the item width wide. The vertical scroll bar counts
// rows (its value is the first row in sight) and the horizontal one pixels, as a list
// view of uniform rows does.

ResultList::ResultList(QWidget* parent, int itemWidth)
    : QAbstractItemView(parent), model_(new ResultListModel(this)), itemWidth_(itemWidth) {
  QFont f(QStringLiteral("Courier New"), 12);
  f.setStyleHint(QFont::TypeWriter);
  setFont(f);
  QPalette p = palette();
  p.setColor(QPalette::Text, Qt::black);
  setPalette(p);
  setAttribute(Qt::WA_MacShowFocusRect);
  setItemDelegate(new ItemWidthDelegate(this, itemWidth));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setModel(model_);
}

void ResultList::setLines(core::LineList lines, LineOrder order) {
  model_->setLines(std::move(lines), order);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void ResultList::clear() { model_->clear(); }

void ResultList::reset() {
  rowHeight_ = 0;
  hover_ = QPersistentModelIndex();
  QAbstractItemView::reset();
}

void ResultList::doItemsLayout() {
  rowHeight_ = 0;  // the font or the delegate may have changed
  QAbstractItemView::doItemsLayout();
}

void ResultList::initViewItemOption(QStyleOptionViewItem* option) const {
  QAbstractItemView::initViewItemOption(option);
  if (!iconSize().isValid()) {
    const int pm = style()->pixelMetric(QStyle::PM_ListViewIconSize, nullptr, this);
    option->decorationSize = QSize(pm, pm);
  }
  option->decorationPosition = QStyleOptionViewItem::Left;
  option->viewItemPosition = QStyleOptionViewItem::OnlyOne;
}

int ResultList::rowHeight() const {
  if (rowHeight_ == 0 && model_->count() > 0) {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QModelIndex first = model_->index(0, 0);
    rowHeight_ = std::max(1, itemDelegateForIndex(first)->sizeHint(option, first).height());
  }
  return rowHeight_;
}

int ResultList::rowWidth() const { return std::max(itemWidth_, viewport()->width()); }

int ResultList::rowsInSight() const {
  const int h = rowHeight();
  return h > 0 ? std::max(1, viewport()->height() / h) : 1;
}

int ResultList::rowAtContents(int y) const {
  const int h = rowHeight();
  if (h <= 0 || y < 0) return -1;
  const int row = y / h;
  return row < model_->count() ? row : -1;
}

int ResultList::horizontalOffset() const {
  return isRightToLeft() ? -horizontalScrollBar()->value() : horizontalScrollBar()->value();
}

int ResultList::verticalOffset() const {
  return perRow() ? verticalScrollBar()->value() * rowHeight() : verticalScrollBar()->value();
}

bool ResultList::isIndexHidden(const QModelIndex&) const { return false; }

QRect ResultList::visualRect(const QModelIndex& index) const {
  if (!index.isValid() || index.model() != model_ || index.column() != 0 || index.row() >= model_->count())
    return QRect();
  const int h = rowHeight();
  return QRect(-horizontalOffset(), index.row() * h - verticalOffset(), rowWidth(), h);
}

QModelIndex ResultList::indexAt(const QPoint& point) const {
  const int row = rowAtContents(point.y() + verticalOffset());
  if (row < 0) return QModelIndex();
  const QModelIndex index = model_->index(row, 0);
  return visualRect(index).contains(point) ? index : QModelIndex();
}

void ResultList::updateGeometries() {
  const int rows = model_->count();
  if (geometry().isEmpty() || rows == 0) {
    horizontalScrollBar()->setRange(0, 0);
    verticalScrollBar()->setRange(0, 0);
  } else {
    const int h = rowHeight();
    const int viewportHeight = viewport()->height();
    horizontalScrollBar()->setSingleStep(itemWidth_);
    horizontalScrollBar()->setPageStep(viewport()->width());
    horizontalScrollBar()->setRange(0, itemWidth_ - viewport()->width());
    const long long contentsHeight = static_cast<long long>(rows) * h;
    if (perRow()) {
      // Rows in sight a page; when all are in sight, one more than there are (no range).
      const int page = contentsHeight > viewportHeight ? rowsInSight() : rows + 1;
      verticalScrollBar()->setSingleStep(1);
      verticalScrollBar()->setPageStep(page);
      verticalScrollBar()->setRange(0, rows - page);
    } else {
      verticalScrollBar()->setSingleStep(h);
      verticalScrollBar()->setPageStep(viewportHeight);
      verticalScrollBar()->setRange(0, static_cast<int>(std::max<long long>(0, contentsHeight - viewportHeight)));
    }
  }
  QAbstractItemView::updateGeometries();
}

void ResultList::scrollContentsBy(int dx, int dy) {
  // The vertical bar counts rows: the viewport moves by as many rows' heights.
  QAbstractItemView::scrollContentsBy(isRightToLeft() ? -dx : dx, perRow() ? dy * rowHeight() : dy);
}

void ResultList::scrollTo(const QModelIndex& index, ScrollHint hint) {
  const QRect rect = visualRect(index);
  if (!rect.isValid()) return;
  const QRect area = viewport()->rect();
  if (hint == EnsureVisible && area.contains(rect)) {
    viewport()->update(rect);
    return;
  }
  const bool above = hint == EnsureVisible && rect.top() < area.top();
  const bool below = hint == EnsureVisible && rect.bottom() > area.bottom();
  if (hint == EnsureVisible && !above && !below) return;  // in sight from top to bottom
  if (above) hint = PositionAtTop;
  if (below) hint = PositionAtBottom;
  const int row = index.row();
  if (perRow()) {
    // The first row in sight that shows `row` where the hint asks.
    const int inSight = rowsInSight();
    const int top = std::max(0, row + 1 - inSight);
    int value = row;
    if (hint == PositionAtBottom) value = top;
    if (hint == PositionAtCenter) value = row - (row - top + 1) / 2;
    verticalScrollBar()->setValue(value);
    return;
  }
  const int y = row * rowHeight();
  int value = y;
  if (hint == PositionAtBottom) value = y + rect.height() - area.height();
  if (hint == PositionAtCenter) value = y + (rect.height() - area.height()) / 2;
  verticalScrollBar()->setValue(value);
}

QModelIndex ResultList::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers) {
  const int rows = model_->count();
  const QModelIndex current = currentIndex();
  if (rows == 0) return QModelIndex();
  if (!current.isValid()) return model_->index(0, 0);
  const int row = current.row();
  const int h = rowHeight();
  const int viewportHeight = viewport()->height();
  switch (cursorAction) {
    case MoveUp:
    case MovePrevious:
      return row > 0 ? model_->index(row - 1, 0) : current;
    case MoveDown:
    case MoveNext:
      return row + 1 < rows ? model_->index(row + 1, 0) : current;
    case MovePageUp: {
      if (h >= viewportHeight) return row > 0 ? model_->index(row - 1, 0) : current;
      // The first row whose top lies within a viewport's height above this row's bottom.
      const long long limit = static_cast<long long>(row) * h + h - 1 - viewportHeight;
      return model_->index(limit < 0 ? 0 : static_cast<int>(limit / h + 1), 0);
    }
    case MovePageDown: {
      if (h >= viewportHeight) return row + 1 < rows ? model_->index(row + 1, 0) : current;
      // The last row whose bottom lies within a viewport's height below this row's top.
      return model_->index(std::min(rows - 1, row + viewportHeight / h - 1), 0);
    }
    case MoveHome:
      return model_->index(0, 0);
    case MoveEnd:
      return model_->index(rows - 1, 0);
    case MoveLeft:
    case MoveRight:
      return current;  // one column
  }
  return current;
}

void ResultList::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) {
  if (!selectionModel()) return;
  const int rows = model_->count();
  const int h = rowHeight();
  QItemSelection selection;
  if (rows > 0 && h > 0) {
    const QRect contents = rect.normalized().translated(horizontalOffset(), verticalOffset());
    // A click (a 1 x 1 rectangle) takes the row under it; a larger one, the rows it
    // spans that exist.
    const int first = contents.top() < 0 ? 0 : contents.top() / h;
    const int last = contents.bottom() < 0 ? -1 : std::min(rows - 1, contents.bottom() / h);
    const bool click = rect.width() == 1 && rect.height() == 1;
    if (click && contents.top() >= 0 && first < rows) {
      const QModelIndex index = model_->index(first, 0);
      selection.select(index, index);
    } else if (!click && first <= last) {
      selection.select(model_->index(first, 0), model_->index(last, 0));
    }
  }
  selectionModel()->select(selection, command);
}

QRegion ResultList::visualRegionForSelection(const QItemSelection& selection) const {
  QRegion region;
  const QRect area = viewport()->rect();
  for (const QItemSelectionRange& range : selection) {
    if (!range.isValid() || range.left() > 0 || range.right() < 0 || range.model() != model_) continue;
    const QRect rect(visualRect(model_->index(range.top(), 0)).topLeft(),
                     visualRect(model_->index(range.bottom(), 0)).bottomRight());
    if (rect.intersects(area)) region += rect;
  }
  return region;
}

bool ResultList::viewportEvent(QEvent* event) {
  // The row under the mouse is painted as such (where the style shows it).
  if (event->type() == QEvent::HoverMove || event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
    const QModelIndex under = event->type() == QEvent::HoverLeave
                                  ? QModelIndex()
                                  : indexAt(static_cast<QHoverEvent*>(event)->position().toPoint());
    if (under != hover_) {
      if (hover_.isValid()) viewport()->update(visualRect(hover_));
      hover_ = under;
      if (hover_.isValid()) viewport()->update(visualRect(hover_));
    }
  }
  return QAbstractItemView::viewportEvent(event);
}

void ResultList::paintEvent(QPaintEvent* event) {
  const int rows = model_->count();
  const int h = rowHeight();
  if (rows == 0 || h <= 0 || !itemDelegate()) return;
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  QStylePainter painter(viewport());
  // The rows the painted area crosses.
  const QRect area = event->rect().translated(horizontalOffset(), verticalOffset());
  if (area.bottom() < 0 || area.right() < 0 || area.left() >= rowWidth()) return;
  const int first = std::max(0, area.top() / h);
  const int last = std::min(rows - 1, area.bottom() / h);
  const QModelIndex current = currentIndex();
  const QItemSelectionModel* selections = selectionModel();
  const bool focus = (hasFocus() || viewport()->hasFocus()) && current.isValid();
  const QStyle::State state = option.state;
  const bool enabled = (state & QStyle::State_Enabled) != 0;
  const bool alternate = alternatingRowColors();
  for (int row = first; row <= last; ++row) {
    const QModelIndex index = model_->index(row, 0);
    option.rect = visualRect(index);
    option.state = state;
    if (selections && selections->isSelected(index)) option.state |= QStyle::State_Selected;
    if (enabled) {
      const bool itemEnabled = (model_->flags(index) & Qt::ItemIsEnabled) != 0;
      if (!itemEnabled) option.state &= ~QStyle::State_Enabled;
      option.palette.setCurrentColorGroup(itemEnabled ? QPalette::Normal : QPalette::Disabled);
    }
    if (focus && current == index) {
      option.state |= QStyle::State_HasFocus;
      if (this->state() == EditingState) option.state |= QStyle::State_Editing;
    }
    option.state.setFlag(QStyle::State_MouseOver, index == hover_);
    if (alternate) {
      option.features.setFlag(QStyleOptionViewItem::Alternate, (row & 1) != 0);
      // The row's own background (the alternate colour); the rest is the delegate's.
      const QStyle::State kept = option.state;
      option.state &= ~QStyle::State_Selected;
      painter.drawPrimitive(QStyle::PE_PanelItemViewRow, option);
      option.state = kept;
    }
    itemDelegateForIndex(index)->paint(&painter, option, index);
  }
}

}  // namespace kit
